// A compact unit's variant clicked after Open in the real window: the status
// names the unit picked, Save is offered, and Save and Open give it back.
#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "WalkedWindow.h"
#include "core/run/CompactUnits.h"
#include "model/RunResults.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const QString kOpenedWords = QString::fromUtf8("Открыта установка: ");

QString Status(const test::WalkedWindow& w) { return w.window.findChild<QLabel*>("StatusBar1_Panel1")->text(); }

TEST(PickAfterOpenWindow, TheStatusAndSaveFollowTheVariantPicked)
{
    test::WalkedWindow w;
    w.window.findChild<QAction*>("mnuU_8")->trigger();
    // A filter, a heater and the fan, 1200 m3/h at 300 Pa.
    test::ComposeCompact(w.m, {{3, 0, 0}, {10, 0, 1}, {13, 0, 2}}, "1200", "300");
    w.window.Form_Resize();
    w.Key(Qt::Key_F5);
    ASSERT_TRUE(ResultsValid(w.m));
    w.files.saveAs = w.files.openPath = w.ProjectFile();
    w.Key(Qt::Key_S, Qt::ControlModifier);
    w.Key(Qt::Key_O, Qt::ControlModifier);
    auto* table = w.window.findChild<QTableWidget*>("MSFlexGrid3_0");
    ASSERT_GE(table->rowCount(), 3);
    ASSERT_EQ(Status(w), kOpenedWords + table->item(0, 0)->text());
    ASSERT_FALSE(w.window.findChild<QAction*>("mnuSave")->isEnabled());

    const QString picked = table->item(2, 0)->text();
    w.Click(table->viewport(), table->visualItemRect(table->item(2, 0)).center());
    EXPECT_EQ(Status(w), picked);
    EXPECT_TRUE(w.window.findChild<QAction*>("mnuSave")->isEnabled());
    EXPECT_TRUE(UnitChanged(w.m));

    w.boxes.yesAnswers = 1; // the file replaced
    w.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(UnitChanged(w.m));
    w.Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Status(w), kOpenedWords + picked);
    EXPECT_EQ(table->currentRow(), 2);
}

} // namespace
} // namespace qo
