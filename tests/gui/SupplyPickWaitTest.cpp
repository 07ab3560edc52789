// The wait of a two-stream compact unit for the pick of its supply unit, in
// the real main window, in Russian and in English. The wait holds the
// toolbar, the input frame, two lists and the menus Print, Edit,
// Calculations and Options; the other entries of the project menu stay
// usable. Save there writes the unit as it stands and leaves the unit saved
// until the pick, which the file does not hold. A command that would replace
// the unit and is declined keeps the wait; the commands the wait holds run
// nothing, by whatever route they are reached; the pick gives every held
// control back the state it had.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ModalSteps.h"
#include "ShownState.h"
#include "WalkedWindow.h"
#include "core/run/CompactUnits.h"
#include "unit/Selection.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

constexpr int kWaiting = 255;

// Whether the menu bar offers an action: it (unless hidden, which Qt shows
// as disabled) and every menu it stands in are enabled.
bool MenuOffers(const QAction* action)
{
    if (action->isVisible() && !action->isEnabled()) return false;
    for (const QObject* holder : action->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(holder); menu != nullptr && !MenuOffers(menu->menuAction()))
            return false;
    return true;
}

// The windows and pop-ups that come up while it lives, by name, each closed
// as it comes (a message box is left to the walked window's answer).
class ComingWindows {
public:
    ComingWindows()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Take(); });
        timer_.start(5);
    }
    // Takes what is up now: a pop-up a route left open, a window in front.
    void Take()
    {
        if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr) {
            names.push_back(QStringLiteral("pop-up ") + popup->objectName());
            popup->close();
        }
        if (QWidget* front = QApplication::activeModalWidget(); front != nullptr && !front->objectName().isEmpty()) {
            names.push_back(front->objectName());
            front->close();
        }
    }
    QStringList names;

private:
    QTimer timer_;
};

// A supply fan, a recuperator across both streams, a filter, a heater and
// the exhaust fan and filter; `recuperator` 54 is the suspended one.
void ComposeTwoStreams(Model& m, int recuperator)
{
    test::ComposeCompact(m, {{3, 0, 0}, {recuperator, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
}

class SupplyPickWait : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.window.isVisible());
        test::ModalSteps settings({{QStringLiteral("frmNastr"), [](QWidget* window) {
                                        window->findChild<QComboBox*>("Combo3")->setCurrentIndex(GetParam());
                                        window->findChild<QAbstractButton*>("Command1")->click();
                                    }}});
        w.Key(Qt::Key_F2);
        ASSERT_TRUE(settings.AllTaken());
        w.window.findChild<QAction*>(QStringLiteral("mnuU_8"))->trigger();
    }

    // The unit composed as the section catalogue composes it, which is the
    // user's work, then F5 up to the wait.
    void RunToTheWait(int recuperator = 42)
    {
        ComposeTwoStreams(w.m, recuperator);
        MarkUnitChanged(w.m);
        w.window.Form_Resize();
        w.Key(Qt::Key_F5);
        ASSERT_EQ(w.m.unit.SupplyPick, kWaiting);
        w.boxes.texts.clear();
    }

    bool Enabled(const char* action) const { return w.window.findChild<QAction*>(action)->isEnabled(); }
    QTableWidget* Table(int side) const
    {
        return w.window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_%1").arg(side));
    }

    // Still waiting, with what the wait holds held and the supply table open.
    void ExpectWaiting() const
    {
        EXPECT_EQ(w.m.unit.SupplyPick, kWaiting);
        EXPECT_FALSE(w.window.findChild<QWidget*>("Toolbar1")->isEnabled());
        EXPECT_FALSE(w.window.findChild<QWidget*>("Frame2")->isEnabled());
        EXPECT_TRUE(Table(0)->isEnabled());
        EXPECT_GE(Table(0)->rowCount(), 2);
    }

    // The pick ends the wait: the exhaust side is selected, the run ends.
    void PickAndExpectTheRunDone()
    {
        ASSERT_TRUE(w.ClickChosenVariant());
        EXPECT_NE(w.m.unit.SupplyPick, kWaiting);
        EXPECT_EQ(w.m.run.CalcOk(), 1);
        EXPECT_GE(Table(1)->rowCount(), 1);
        EXPECT_FALSE(Table(0)->isEnabled());
        EXPECT_TRUE(w.window.findChild<QWidget*>("Toolbar1")->isEnabled());
    }

    test::WalkedWindow w;
};

// The project menu's Save stays usable during the wait. It writes the unit's
// inputs and no supply pick: afterwards nothing is unsaved, Save is offered
// nowhere and the caption names the project as before; the pick is the next
// change. The file opens again as the unit was written: uncalculated.
TEST_P(SupplyPickWait, SaveWritesTheUnitAsItStandsAndThePickIsTheNextChange)
{
    RunToTheWait();
    const QString caption = w.window.windowTitle();
    ASSERT_TRUE(Enabled("mnuSave"));
    w.files.saveAs = w.ProjectFile();
    w.Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(std::filesystem::exists(w.ProjectFile()));
    EXPECT_FALSE(UnitChanged(w.m));
    EXPECT_FALSE(Enabled("mnuSave"));
    EXPECT_FALSE(Enabled("Toolbar1_Button3"));
    EXPECT_EQ(w.window.windowTitle(), caption);
    w.Key(Qt::Key_S, Qt::ControlModifier); // offers nothing: one dialog so far
    EXPECT_EQ(w.files.filters.size(), 1U);
    ExpectWaiting();

    PickAndExpectTheRunDone();
    EXPECT_TRUE(UnitChanged(w.m));
    EXPECT_TRUE(Enabled("mnuSave"));
    EXPECT_TRUE(Enabled("Toolbar1_Button3"));

    w.boxes.yesAnswers = 1; // the unsaved pick may go
    w.files.openPath = w.ProjectFile();
    w.Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(w.m.run.CalcOk(), 0);
    EXPECT_FALSE(UnitChanged(w.m));
    EXPECT_FALSE(Enabled("mnuSave"));
    EXPECT_EQ(w.window.windowTitle(), caption);
}

// A command that would put another unit in place, declined at its question,
// its file dialog or its wizard, keeps the wait; so do the commands the wait holds
// (settings, print, run, section catalogue, properties), which run nothing.
TEST_P(SupplyPickWait, WhatDoesNotReplaceTheUnitKeepsTheWait)
{
    RunToTheWait();
    const std::vector<std::pair<const char*, std::function<void()>>> commands{
        {"Open declined", [&] { w.Key(Qt::Key_O, Qt::ControlModifier); }},
        {"Open's file dialog cancelled",
         [&] {
             w.boxes.yesAnswers = 1;
             w.files.openPath.reset();
             w.Key(Qt::Key_O, Qt::ControlModifier);
         }},
        {"New declined", [&] { w.window.findChild<QAction*>("mnuNew")->trigger(); }},
        {"family menu declined", [&] { w.window.findChild<QAction*>("mnuU_0")->trigger(); }},
        {"settings", [&] { w.Key(Qt::Key_F2); }},
        {"print", [&] { w.Key(Qt::Key_P, Qt::ControlModifier); }},
        {"run", [&] { w.Key(Qt::Key_F5); }},
        {"section catalogue", [&] { w.Key(Qt::Key_F7); }},
        {"properties", [&] { w.Key(Qt::Key_F3); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* front = QApplication::activeModalWidget(); front != nullptr && front->objectName() != "") {
                opened = front->objectName();
                front->close();
            }
        });
        command();
        EXPECT_EQ(opened, QString());
        ExpectWaiting();
        EXPECT_TRUE(UnitChanged(w.m));
    }
    // New, its question answered Yes, its wizard switched to another series
    // and left: the unit and its wait come back.
    w.boxes.yesAnswers = 1;
    test::ModalSteps wizard({{QStringLiteral("frmInfo"), [&](QWidget*) { test::UserKey(w.window, Qt::Key_Escape); }},
                             {QStringLiteral("frmNew"), [&](QWidget* window) {
                                  window->findChild<QAbstractButton*>("Option10_4")->click();
                                  test::UserKey(w.window, Qt::Key_Escape);
                              }}});
    w.window.findChild<QAction*>("mnuNew")->trigger();
    ASSERT_TRUE(wizard.AllTaken());
    ExpectWaiting();
    PickAndExpectTheRunDone();
}

// Every route of the main window to a change, walked from the window's own
// lists while the unit waits: each command of its menus triggered and its
// shortcut pressed, each toolbar button clicked, each section of the drawing
// double-clicked and right-clicked, each key that runs an edit on the drawing
// pressed there, and each row of the section table right-clicked. A route whose menu the wait holds
// runs nothing: no window, no pop-up, no message. The others, their windows
// left and their questions declined, change nothing either: the wait holds
// through the walk, the window shows the unit as before, and the pick then
// ends the run.
TEST_P(SupplyPickWait, EveryRouteToAChangeIsHeldWhileTheRunWaits)
{
    RunToTheWait();
    const test::ShownState before = test::Shown(w.window, w.m);
    // `quiet`: nothing is to come up, as from a route the wait holds.
    const auto walk = [&](const QString& route, bool quiet, const std::function<void()>& act) {
        SCOPED_TRACE(route.toStdString());
        w.boxes.texts.clear();
        ComingWindows coming;
        act();
        QApplication::processEvents();
        coming.Take();
        if (quiet) {
            EXPECT_EQ(coming.names.join(", ").toStdString(), "");
            EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
        }
        ExpectWaiting();
        EXPECT_TRUE(UnitChanged(w.m)); // a question declined keeps the unit's work
    };

    auto* toolbar = w.window.findChild<QToolBar*>("Toolbar1");
    for (QAction* action : w.window.findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (name.startsWith(QLatin1String("Toolbar1_Button"))) {
            if (action->isSeparator()) continue;
            QWidget* button = toolbar->widgetForAction(action);
            walk(name + " clicked", true, [&] { QTest::mouseClick(button, Qt::LeftButton); });
            continue;
        }
        if (!name.startsWith(QLatin1String("mnu"))) continue;
        const bool held = !MenuOffers(action);
        walk(name + " triggered", held, [&] { action->trigger(); });
        const QKeySequence shortcut = action->shortcut();
        if (shortcut.isEmpty()) continue;
        walk(name + " by " + shortcut.toString(), held, [&] {
            w.Key(shortcut[0].key(), shortcut[0].keyboardModifiers());
        });
    }

    QWidget* drawing = w.Drawing();
    const std::vector<QPoint> points = w.ElementPoints();
    ASSERT_GE(points.size(), 4U);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const QString section = QStringLiteral("section %1 ").arg(k + 1);
        walk(section + "double-clicked", true, [&] { w.DoubleClick(drawing, points[k]); });
        walk(section + "right-clicked", true, [&] { QTest::mouseClick(drawing, Qt::RightButton, {}, points[k]); });
    }
    w.Click(drawing, points[1]); // the drawing takes the keys
    for (const Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ControlModifier}})
        for (const std::pair<Qt::Key, int>& key : {std::pair{Qt::Key_Delete, kKeyDelete}, std::pair{Qt::Key_Left, kKeyLeft},
                                                   std::pair{Qt::Key_Right, kKeyRight}}) {
            if (DrawingKeyCommand(key.second, shift == Qt::ControlModifier ? kShiftCtrl : 0) == nullptr) continue;
            const QKeySequence pressed(QKeyCombination(shift, key.first));
            walk("the drawing's " + pressed.toString(), true, [&] { w.Key(key.first, shift); });
        }
    auto* table = w.window.findChild<QTableWidget*>("MSFlexGrid1");
    for (int row = 0; row < table->rowCount(); ++row)
        walk(QStringLiteral("section table row %1 right-clicked").arg(row + 1), true, [&] {
            QTest::mouseClick(table->viewport(), Qt::RightButton, {}, table->visualItemRect(table->item(row, 0)).center());
        });

    EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m)), "");
    PickAndExpectTheRunDone();
}

// The run is finished by keyboard alone: the wait begins with the keys in
// the supply table, which Tab and Shift+Tab reach again from the rest of the
// window; the arrows move its row and pick nothing, Return or Space picks
// the row they reached and the run ends with that supply unit.
TEST_P(SupplyPickWait, TheKeyboardPicksTheSupplyUnit)
{
    for (const Qt::Key pick : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(pick).toString().toStdString());
        RunToTheWait();
        QTableWidget* supply = Table(0);
        ASSERT_GE(supply->rowCount(), 2);
        EXPECT_EQ(QApplication::focusWidget(), supply) << "the wait begins with the keys elsewhere";
        // The keys stand on a row the table frames: the first variant.
        EXPECT_EQ(supply->currentRow(), 0) << "the table has the keys on no row";
        for (const Qt::KeyboardModifier shift : {Qt::NoModifier, Qt::ShiftModifier}) {
            SCOPED_TRACE(shift == Qt::NoModifier ? "Tab" : "Shift+Tab");
            w.window.findChild<QWidget*>("MSFlexGrid1")->setFocus(Qt::TabFocusReason);
            for (int press = 0; press < 60 && QApplication::focusWidget() != supply; ++press) w.Key(Qt::Key_Tab, shift);
            EXPECT_EQ(QApplication::focusWidget(), supply) << "the supply table is no stop";
            EXPECT_EQ(supply->currentRow(), 0) << "the keys came back to no row";
        }
        w.Key(Qt::Key_Down);
        ExpectWaiting();
        const int reached = supply->currentRow();
        EXPECT_EQ(reached, 1) << "Down moves no row";
        const std::string size = supply->item(reached, 0)->text().toStdString();
        w.Key(pick);
        EXPECT_NE(w.m.unit.SupplyPick, kWaiting);
        EXPECT_EQ(w.m.run.CalcOk(), 1);
        EXPECT_EQ(w.m.sections.Tables.MSFlexGrid3Row[0], reached + 1) << "another row than the one reached was picked";
        EXPECT_EQ(supply->item(std::max(supply->currentRow(), 0), 0)->text().toStdString(), size);
        EXPECT_TRUE(w.window.findChild<QWidget*>("Toolbar1")->isEnabled());
    }
}

// The unit with the suspended recuperator keeps its mounting list disabled
// through the wait and after the pick; every other held control is as it was.
TEST_P(SupplyPickWait, ThePickGivesTheHeldControlsBackAsTheyWere)
{
    ComposeTwoStreams(w.m, 54);
    MarkUnitChanged(w.m);
    w.window.Form_Resize();
    const MainWindowState before = w.m.view.main;
    w.Key(Qt::Key_F5);
    ASSERT_EQ(w.m.unit.SupplyPick, kWaiting);
    ASSERT_FALSE(w.m.view.main.Combo5.Enabled);
    PickAndExpectTheRunDone();
    const MainWindowState& after = w.m.view.main;
    EXPECT_FALSE(after.Combo5.Enabled);
    EXPECT_FALSE(w.window.findChild<QComboBox*>("Combo5")->isEnabled());
    for (auto held : {&MainWindowState::Toolbar1, &MainWindowState::Frame2, &MainWindowState::mnuPrint,
                      &MainWindowState::mnuEdit, &MainWindowState::mnuR, &MainWindowState::mnuOptions})
        EXPECT_EQ((after.*held).Enabled, (before.*held).Enabled);
    EXPECT_EQ(after.Combo4.Enabled, before.Combo4.Enabled);
}

// The current row of a variant table, in the client area the window scrolls.
QRect CurrentRowInClient(const QTableWidget& table, const QWidget& client)
{
    const QModelIndex first = table.model()->index(table.currentRow(), 0);
    const QModelIndex last = table.model()->index(table.currentRow(), table.columnCount() - 1);
    const QRect row = table.visualRect(first).united(table.visualRect(last)).intersected(table.viewport()->rect());
    return {table.viewport()->mapTo(&client, row.topLeft()), row.size()};
}

// The view shows the table's current row whole, and has moved from the
// panel's start no further than that row needs, across and down.
void ExpectTheRowInTheLeastView(const QScrollArea& view, const QTableWidget& table)
{
    ASSERT_GE(table.currentRow(), 0);
    const QRect row = CurrentRowInClient(table, *view.widget());
    const QRect shown(QPoint(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()), view.viewport()->size());
    EXPECT_TRUE(shown.contains(row)) << "row " << table.currentRow() << " of " << table.objectName().toStdString() << " out of view";
    EXPECT_EQ(view.horizontalScrollBar()->value(), std::max(row.right() + 1 - shown.width(), 0));
    EXPECT_EQ(view.verticalScrollBar()->value(), std::max(row.bottom() + 1 - shown.height(), 0));
}

// On the small screens' windows the wait scrolls the view only as far as the
// supply table's current row needs, the inputs' captions staying in view; a
// key that moves the exhaust table's row after the pick brings that row
// into view.
TEST_P(SupplyPickWait, TheViewFollowsTheCurrentRowAndGoesNoFurther)
{
    for (const QSize size : {QSize(760, 460), QSize(640, 400)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        w.window.resize(size);
        QApplication::processEvents();
        RunToTheWait();
        const auto* view = w.window.findChild<QScrollArea*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), Table(0));
        ExpectTheRowInTheLeastView(*view, *Table(0));
        w.Key(Qt::Key_Return);
        ASSERT_EQ(w.m.run.CalcOk(), 1);
        ASSERT_EQ(QApplication::focusWidget(), Table(1));
        ASSERT_GE(Table(1)->rowCount(), 2);
        ExpectTheRowInTheLeastView(*view, *Table(1));
        w.Key(Qt::Key_Down);
        ASSERT_EQ(Table(1)->currentRow(), 1);
        const QRect row = CurrentRowInClient(*Table(1), *view->widget());
        const QRect shown(QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()), view->viewport()->size());
        EXPECT_TRUE(shown.contains(row)) << "exhaust row 2 out of view";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SupplyPickWait, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param ? "English" : "Russian"; });

} // namespace
} // namespace qo
