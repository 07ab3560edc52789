// An end element ticked by keyboard in the section catalogue after a run
// (F5; F7, Tab three times to the end-element box, Space, the window left
// with Escape or with "Нет"): the unit keeps the end element, and the main
// window shows what the same unit shows when the end element was ticked
// before any run: the run gone, Run offered, the unit's own designation.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <vector>

#include "ModalSteps.h"
#include "ShownState.h"
#include "WalkedWindow.h"
#include "model/RunResults.h"

namespace qo {
namespace {

enum class CatalogueLeft { Escape, No };

struct EndElementCase {
    const char* name;
    int family;
    const char* box; // the box the third Tab reaches
    CatalogueLeft leave;
};

// F7, Tab three times, Space on the box reached, then Escape or Tab twice
// more to "Нет" and Space.
void TickByKeyboard(test::WalkedWindow& w, const EndElementCase& c)
{
    QString reached;
    test::ModalSteps steps({{QStringLiteral("frmAdd"), [&](QWidget* window) {
                                 for (int k = 0; k < 3; ++k) test::UserKey(w.window, Qt::Key_Tab);
                                 reached = window->focusWidget() != nullptr ? window->focusWidget()->objectName() : QString();
                                 test::UserKey(w.window, Qt::Key_Space);
                                 if (c.leave == CatalogueLeft::Escape) {
                                     test::UserKey(w.window, Qt::Key_Escape);
                                     return;
                                 }
                                 for (int k = 0; k < 5; ++k) test::UserKey(w.window, Qt::Key_Tab);
                                 const QWidget* no = window->focusWidget();
                                 EXPECT_TRUE(no != nullptr && no->objectName() == QLatin1String("Command2"));
                                 test::UserKey(w.window, Qt::Key_Space);
                             }}});
    w.Key(Qt::Key_F7);
    ASSERT_TRUE(steps.AllTaken());
    ASSERT_EQ(reached, QLatin1String(c.box));
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
}

QString LabelText(const test::WalkedWindow& w, const char* name) { return w.window.findChild<QLabel*>(name)->text(); }

TEST(EndElementAfterRunWindow, TheTickedEndElementStaysAndTheRunGoes)
{
    const EndElementCase kCases[] = {
        {"sectional, Escape", 0, "Check2_1", CatalogueLeft::Escape},
        {"sectional, No", 0, "Check2_1", CatalogueLeft::No},
        {"compact, Escape", 8, "Check2_0", CatalogueLeft::Escape},
    };
    for (const EndElementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The unit composed directly: the end element ticked before any run.
        test::WalkedWindow direct;
        if (c.family != 0) direct.window.mnuU_Click(c.family);
        TickByKeyboard(direct, c);
        const test::ShownState composed = test::Shown(direct.window, direct.m);

        test::WalkedWindow w;
        if (c.family != 0) w.window.mnuU_Click(c.family);
        w.Key(Qt::Key_F5);
        ASSERT_TRUE(ResultsValid(w.m));
        const QString ran = LabelText(w, "StatusBar1_Panel1");
        TickByKeyboard(w, c);

        EXPECT_EQ(LabelText(w, "Label4"), QString::fromUtf8("Расчёт не был проведён!"));
        EXPECT_TRUE(w.window.findChild<QAction*>("mnuRun")->isEnabled());
        EXPECT_NE(LabelText(w, "StatusBar1_Panel1"), ran);
        EXPECT_EQ(test::Differences(test::Shown(w.window, w.m), composed), "");
    }
}

} // namespace
} // namespace qo
