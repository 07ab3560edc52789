#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace qo {
namespace {

QString RuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : lock_(std::make_unique<QLockFile>(QDir(folder.isEmpty() ? RuntimeFolder() : folder).filePath(name)))
{
    lock_->setStaleLockTime(0); // a lock lives as long as its process
}

bool SingleInstance::AnotherInstanceRunning() { return !lock_->isLocked() && !lock_->tryLock(0); }

} // namespace qo
