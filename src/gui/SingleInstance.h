#pragma once
// One running instance per user: a lock file in the user's runtime folder.
// A lock left by a process that no longer runs is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

namespace qo {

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
