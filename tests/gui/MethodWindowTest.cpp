/*
 * Builds the method description window from the fan method list's description and checks its fixed
 * names, caption and labels for two chosen entries.
 */
#include "MethodWindow.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(MethodWindow, ShowsTheChosenMethod)
{
    ListControl methods = FanMethodList();
    methods.ListIndex = 1;
    MethodWindow window(DescribeMethod(methods));
    EXPECT_EQ(window.objectName(), "frmVibor");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Описание способа подбора вентилятора"));
    EXPECT_EQ(window.findChild<QLabel*>("Label13")->text(), QString::fromUtf8("Обязательное частотное регулирование"));
    EXPECT_EQ(window.findChild<QLabel*>("Label8")->text(), QString::fromUtf8("Максимальное"));
    EXPECT_TRUE(window.findChild<QLabel*>("Label10")->isHidden());
    // Entry 1 hides Label10 and entry 0 shows it, so that label's visibility follows the chosen
    // entry.
    methods.ListIndex = 0;
    MethodWindow recommended(DescribeMethod(methods));
    EXPECT_FALSE(recommended.findChild<QLabel*>("Label10")->isHidden());
}

} // namespace
} // namespace qo
