#pragma once
// One running instance per user: a lock file in the user's runtime folder,
// or, where there is none, in a folder of the user's own that nobody else
// can write. A lock left by a process that no longer runs is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

namespace qo {

// The folder of the lock: the runtime folder when there is one, else the
// user's private application data folder (created owner-only). Empty when
// neither can be had; the program then runs without the lock.
QString SingleInstanceFolder(const QString& runtimeFolder);

class SingleInstance {
public:
    // Lock file `name` in the user's runtime folder (or `folder` when given).
    explicit SingleInstance(const QString& name = QStringLiteral("qo.lock"), const QString& folder = {});
    // True when another running process holds the lock.
    bool AnotherInstanceRunning();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace qo
