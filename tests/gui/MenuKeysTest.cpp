// The main window's commands and menus by keyboard: the New command's key
// runs it whether or not its menu entry is shown, in either language; the
// menu bar marks the menu title the keys stand on, in both languages and in
// the default edition's colours and the grey edition's.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "FocusWalk.h"
#include "LoadedMainWindow.h"
#include "ModalSteps.h"
#include "SettingsWindow.h"
#include "WalkedWindow.h"
#include "shell/StartProg.h"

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

// The edition (its colours) and the language (0 Russian, 1 English).
using MenuBarCase = std::tuple<int, int>;

class MenuBarKeys : public test::LoadedMainWindow, public ::testing::WithParamInterface<MenuBarCase> {
protected:
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        const auto [edition, language] = GetParam();
        m.view.settings.Combo2 = edition;
        StartProg(m);
        FrameCol(m);
        m.view.settings.Combo3 = language;
        window.frmNastr().Combo3_Click();
        window.ShowModel();
        window.resize(1280, 720);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A key pressed and released where the window's keys are.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        QTest::keyPress(focus, key, modifiers);
        focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        QTest::keyRelease(focus, key, modifiers);
    }
};

// Alt gives the menu bar the keys on its first title, Right moves them on:
// the title they stand on is marked, its pixels differing by 3:1 from the
// title unmarked, and only that title.
TEST_P(MenuBarKeys, TheTitleTheKeysStandOnIsMarked)
{
    QMenuBar* bar = window.menuBar();
    const QImage unmarked = bar->grab().toImage();
    const QList<QAction*> titles = bar->actions();
    ASSERT_GE(titles.size(), 2);
    Key(Qt::Key_Alt, Qt::AltModifier);
    for (int title = 0; title < 2; ++title) {
        SCOPED_TRACE(titles[title]->text().toStdString());
        ASSERT_EQ(bar->activeAction(), titles[title]) << "the keys are not on the title";
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
        const QImage marked = bar->grab().toImage();
        for (int other = 0; other < 2; ++other) {
            const QRect place = bar->actionGeometry(titles[other]);
            const int pixels = test::MarkedPixels(marked.copy(place), unmarked.copy(place));
            if (other == title) EXPECT_GE(pixels, test::kLeastMarkedPixels) << "the title is not marked";
            else EXPECT_LT(pixels, test::kLeastMarkedPixels) << "another title is marked";
        }
        Key(Qt::Key_Right);
    }
    Key(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, MenuBarKeys, ::testing::Combine(::testing::Values(0, 5), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<MenuBarCase>& info) {
                             return "Edition" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "English" : "Russian");
                         });

} // namespace
} // namespace qo
