// Qt's own buttons speak the program's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "QtTranslations.h"

namespace qo::gui {
namespace {

QString YesText()
{
    QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text().remove('&');
}

TEST(QtTranslations, RussianLoadsQtsOwnTextsAndEnglishDropsThem)
{
    ASSERT_TRUE(UseQtTranslations(0));
    EXPECT_EQ(YesText(), QString::fromUtf8("Да"));
    EXPECT_TRUE(UseQtTranslations(0)); // a second call keeps the one translation
    EXPECT_EQ(YesText(), QString::fromUtf8("Да"));
    EXPECT_TRUE(UseQtTranslations(1));
    EXPECT_EQ(YesText(), "Yes");
}

} // namespace
} // namespace qo::gui
