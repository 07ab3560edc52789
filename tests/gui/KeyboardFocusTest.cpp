// The keyboard in the main window: Tab and Shift+Tab leave every control
// they reach, the drawings as the tables, and reach only controls a user
// can see.
#include <QApplication>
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

} // namespace
} // namespace qo
