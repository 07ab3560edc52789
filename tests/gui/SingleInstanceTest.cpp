#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>
#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("qo.lock"), dir.path());
    EXPECT_FALSE(first->AnotherInstanceRunning());
    EXPECT_FALSE(first->AnotherInstanceRunning()); // asking again keeps its own lock
    SingleInstance second(QStringLiteral("qo.lock"), dir.path());
    EXPECT_TRUE(second.AnotherInstanceRunning());
    first.reset();
    EXPECT_FALSE(second.AnotherInstanceRunning());
}

// Without a runtime folder the lock goes to a folder of the user's own that
// no one else can write into, never to the shared temporary folder.
TEST(SingleInstance, WithoutARuntimeFolderTheLockIsPrivate)
{
    QTemporaryDir home;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    const QString folder = SingleInstanceFolder({});
    if (oldData.isEmpty()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", oldData);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_NE(QDir(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_TRUE(folder.startsWith(home.path())) << folder.toStdString();
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.ownerId(), ::getuid());
    EXPECT_EQ(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ReadOther), 0);
    EXPECT_EQ(SingleInstanceFolder(QStringLiteral("/run/user/7")), QStringLiteral("/run/user/7"));
}

} // namespace
} // namespace qo
