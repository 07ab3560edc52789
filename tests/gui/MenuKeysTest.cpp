// The main window's commands and menus by keyboard: the New command's key
// runs it whether or not its menu entry is shown, in either language.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ModalSteps.h"
#include "SettingsWindow.h"
#include "WalkedWindow.h"

namespace qo {
namespace {

// The language (0 Russian, 1 English) and whether the menu shows New.
using NewCase = std::tuple<int, bool>;

class NewByKeyboard : public ::testing::TestWithParam<NewCase> {
protected:
    test::WalkedWindow w;
};

// Ctrl+N runs what the toolbar's first button runs: the project
// information, then the new-unit wizard.
TEST_P(NewByKeyboard, CtrlNShowsTheProjectInformationThenTheWizard)
{
    const auto [language, entryShown] = GetParam();
    ASSERT_TRUE(w.window.isVisible());
    w.m.view.settings.Combo3 = language;
    w.window.frmNastr().Combo3_Click();
    w.window.ShowModel();
    w.window.findChild<QAction*>("mnuNew")->setVisible(entryShown);
    test::ModalSteps steps({{QStringLiteral("frmInfo"), [&](QWidget*) { test::UserKey(w.window, Qt::Key_Escape); }},
                            {QStringLiteral("frmNew"), [&](QWidget*) { test::UserKey(w.window, Qt::Key_Escape); }}});
    w.Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(steps.AllTaken()) << "Ctrl+N did not lead through both windows";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndEntries, NewByKeyboard,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<NewCase>& info) {
                             return std::string(std::get<0>(info.param) ? "English" : "Russian") +
                                    (std::get<1>(info.param) ? "EntryShown" : "EntryHidden");
                         });

} // namespace
} // namespace qo
