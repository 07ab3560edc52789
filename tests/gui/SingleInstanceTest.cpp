#include "SingleInstance.h"

#include <QTemporaryDir>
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

} // namespace
} // namespace qo
