// The keyboard in the main window: Tab and Shift+Tab leave every control
// they reach, the drawings as the tables, and reach only controls a user
// can see.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/FamilyRuns.h"

namespace qo {
namespace {

struct MainWindowKeys : test::LoadedMainWindow {
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        window.resize(1400, 900);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget* Named(const char* name) const { return window.findChild<QWidget*>(name); }
};

// A click on an empty spot of a drawing puts the focus there; Tab and
// Shift+Tab then leave it, as they leave the tables, and change nothing of
// the unit. The arrows still step the framed section.
struct DrawingCase {
    const char* name;
    int family;
    const char* drawing;
};

class DrawingTab : public MainWindowKeys, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(DrawingTab, TabAndShiftTabLeaveTheDrawing)
{
    const DrawingCase& c = GetParam();
    if (c.family == 0) {
        Compose({3, 15, 12, 13});
    } else {
        window.mnuU_Click(static_cast<std::int16_t>(c.family));
        test::AddDuctElements(m, prompt);
        window.ShowModel();
    }
    QWidget* drawing = Named(c.drawing);
    ASSERT_TRUE(drawing->isVisible());
    // Shift+Tab comes as Backtab with Shift from the platform.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
    } presses[] = {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
    QWidget* reached[2] = {};
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(3, 3)); // a corner no section or element reaches
        ASSERT_EQ(QApplication::focusWidget(), drawing);
        const int section = m.sections.CurSec;
        const int sections = m.sections.NSec;
        QTest::keyClick(drawing, presses[i].key, presses[i].modifier);
        reached[i] = QApplication::focusWidget();
        EXPECT_NE(reached[i], drawing) << (i == 0 ? "Tab" : "Shift+Tab");
        EXPECT_EQ(m.sections.CurSec, section);
        EXPECT_EQ(m.sections.NSec, sections);
    }
    EXPECT_NE(reached[0], reached[1]) << "Tab goes forward, Shift+Tab back";
    if (c.family != 0) return;
    QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(3, 3));
    const int section = m.sections.CurSec;
    QTest::keyClick(drawing, Qt::Key_Right);
    EXPECT_EQ(m.sections.CurSec, section % m.sections.NSec + 1) << "Right steps the framed section";
    EXPECT_EQ(QApplication::focusWidget(), drawing);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingTab,
                         ::testing::Values(DrawingCase{"SectionalUnit", 0, "Picture1"}, DrawingCase{"DuctLine", 3, "Picture2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether a user sees the control: it is on show and, at its centre, no
// other control lies over it.
bool Seen(QWidget& control)
{
    if (!control.isVisible()) return false;
    QWidget* window = control.window();
    QWidget* top = window->childAt(control.mapTo(window, control.rect().center()));
    return top == &control || control.isAncestorOf(top);
}

// Tab and Shift+Tab round the window's controls, from the first they reach
// back to it: each stop is a control a user sees.
void ExpectEveryStopSeen(QWidget& window)
{
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        const char* keys = modifier == Qt::NoModifier ? "Tab" : "Shift+Tab";
        window.findChild<QWidget*>("Text4_0")->setFocus(Qt::TabFocusReason); // the supply flow box
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        for (int press = 0; press < 60; ++press) {
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(Seen(*focus)) << keys << " stops on " << focus->objectName().toStdString() << ", which no one sees";
            QTest::keyClick(focus, Qt::Key_Tab, modifier);
            if (QApplication::focusWidget() == first) break;
        }
        EXPECT_EQ(QApplication::focusWidget(), first) << keys << " comes back round";
    }
}

// The size list of a unit that has no size to choose (a compact unit, a
// roof fan) takes no focus, and its keys change nothing; a sectional unit's
// takes both.
TEST_F(MainWindowKeys, OnlyASectionalUnitsSizeListTakesTheKeys)
{
    for (const int family : {8, 4, 0}) {
        SCOPED_TRACE(family);
        window.mnuU_Click(static_cast<std::int16_t>(family));
        auto* sizes = window.findChild<QComboBox*>("Combo2");
        const bool chosen = family == 0;
        EXPECT_EQ(sizes->isEnabled(), chosen);
        EXPECT_EQ(sizes->currentIndex() >= 0, chosen);
        const auto size = m.unit.SizeNo;
        const int index = m.view.main.Combo2.ListIndex;
        sizes->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(sizes->hasFocus(), chosen);
        if (chosen) continue;
        QTest::keyClick(sizes, Qt::Key_Down);
        EXPECT_EQ(m.unit.SizeNo, size);
        EXPECT_EQ(m.view.main.Combo2.ListIndex, index);
    }
}

struct UnitCase {
    const char* name;
    void (*compose)(MainWindowKeys&);
};

class TabStops : public MainWindowKeys, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(TabStops, AreControlsAUserSees)
{
    GetParam().compose(*this);
    window.Form_Resize();
    ExpectEveryStopSeen(window);
}

void RunCompact(MainWindowKeys& t, std::initializer_list<test::PlacedCompact> sections)
{
    t.window.mnuU_Click(8);
    test::ComposeCompact(t.m, sections);
    t.window.RunCommand("mnuRun");
    ASSERT_GE(t.window.findChild<QTableWidget*>("MSFlexGrid3_0")->rowCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Units, TabStops,
    ::testing::Values(UnitCase{"SectionalUnit", [](MainWindowKeys& t) { t.Compose({3, 15, 12, 13}); }},
                      UnitCase{"CalculatedCompactUnit", [](MainWindowKeys& t) { RunCompact(t, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}}); }},
                      UnitCase{"CalculatedTwoStreamCompactUnit",
                               [](MainWindowKeys& t) {
                                   RunCompact(t, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
                               }},
                      UnitCase{"CalculatedDuctLine",
                               [](MainWindowKeys& t) {
                                   t.window.mnuU_Click(3);
                                   test::AddDuctElements(t.m, t.prompt);
                                   t.window.ShowModel();
                                   t.window.RunCommand("mnuRun");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
