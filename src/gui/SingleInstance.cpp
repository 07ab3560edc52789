#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace qo {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A folder that is the user's and that no one else can write into, so that
// no other user can place or hold the lock.
bool PrivateFolder(const QString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    QFile::setPermissions(folder, kOwnerOnly);
    const QFileInfo info(folder);
    const QFileDevice::Permissions others = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isDir() && info.ownerId() == ::getuid() && (info.permissions() & others) == 0;
}

} // namespace

QString SingleInstanceFolder(const QString& runtimeFolder)
{
    if (!runtimeFolder.isEmpty()) return runtimeFolder;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return PrivateFolder(own) ? own : QString();
}

SingleInstance::SingleInstance(const QString& name, const QString& folder)
{
    const QString lockFolder =
        folder.isEmpty() ? SingleInstanceFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)) : folder;
    if (lockFolder.isEmpty()) return;
    lock_ = std::make_unique<QLockFile>(QDir(lockFolder).filePath(name));
    lock_->setStaleLockTime(0); // a lock lives as long as its process
}

bool SingleInstance::AnotherInstanceRunning() { return lock_ && !lock_->isLocked() && !lock_->tryLock(0); }

} // namespace qo
