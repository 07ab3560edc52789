// Every table of the windows walked with the mouse and with its keys: the
// row a table highlights is the one the commands act on, and the drawing
// frames that section.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <optional>

#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "ElementPickerWindow.h"
#include "InfoWindow.h"
#include "OpenProperties.h"
#include "PropertiesWindow.h"
#include "SectionCatalogueWindow.h"
#include "SettingsWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/FamilyRuns.h"

namespace qo {
namespace {

// The tables, lists and trees of a window: its item views but the lists
// that drop down from its combo boxes, part of those boxes, and the headers,
// part of their tables.
std::vector<QAbstractItemView*> Tables(QWidget& window)
{
    std::vector<QAbstractItemView*> views;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        bool inComboBox = false;
        for (QWidget* w = view; w != nullptr && !inComboBox; w = w->parentWidget()) inComboBox = qobject_cast<QComboBox*>(w) != nullptr;
        if (!inComboBox && qobject_cast<QHeaderView*>(view) == nullptr) views.push_back(view);
    }
    return views;
}

// The tables of a window on show with at least `rows` rows (top-level nodes) to walk.
std::vector<QAbstractItemView*> WalkedViews(QWidget& window, int rows = 2)
{
    std::vector<QAbstractItemView*> views;
    for (QAbstractItemView* view : Tables(window))
        if (view->isVisible() && view->model()->rowCount() >= rows) views.push_back(view);
    return views;
}

QPoint RowCentre(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    return view.visualRect(index).center();
}

// What the screen shows of a widget, and what the widget paints now: they
// differ while the widget waits to be painted again.
QImage OnScreen(QWidget& w)
{
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    return w.screen()->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage PaintedNow(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct TableWalk : test::LoadedMainWindow {
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        window.resize(1400, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QTableWidget* Grid() const { return window.findChild<QTableWidget*>("MSFlexGrid1"); }
    // The row of a table the window's commands act on, taken from the model:
    // the current section for the section table, the shown variant for the
    // variant list, the chosen variant for a compact unit's variant table.
    // None for a table whose rows no command acts on.
    std::optional<int> ActedOnRow(const QString& table) const
    {
        if (table == QLatin1String("MSFlexGrid1")) return m.sections.CurSec - 1;
        if (table == QLatin1String("List2")) return m.view.main.List2.ListIndex;
        if (table == QLatin1String("MSFlexGrid3_0")) return m.sections.Tables.MSFlexGrid3Row[0] - 1;
        if (table == QLatin1String("MSFlexGrid3_1")) return m.sections.Tables.MSFlexGrid3Row[1] - 1;
        if (table != QLatin1String("MSFlexGrid2")) ADD_FAILURE() << "a table the walk knows no commands of: " << table.toStdString();
        return std::nullopt;
    }
    // After a click or a key in `view`: the highlighted row is the one the
    // commands act on; a table no command acts on leaves the current section.
    void ExpectAgrees(QAbstractItemView& view, int cur, const std::string& step)
    {
        SCOPED_TRACE(view.objectName().toStdString() + ", " + step);
        const std::optional<int> acted = ActedOnRow(view.objectName());
        if (acted) EXPECT_EQ(view.currentIndex().row(), *acted);
        else EXPECT_EQ(m.sections.CurSec, cur);
    }
    void Walk(QAbstractItemView& view)
    {
        const int rows = std::min(view.model()->rowCount(), 6);
        const int cur = m.sections.CurSec;
        for (int row = rows - 1; row >= 0; --row) {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowCentre(view, row));
            ExpectAgrees(view, cur, "click on row " + std::to_string(row));
        }
        view.setFocus();
        const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Down, "Down"}, {Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"},
                                                        {Qt::Key_End, "End"},   {Qt::Key_Home, "Home"}, {Qt::Key_PageDown, "Page Down"},
                                                        {Qt::Key_PageUp, "Page Up"}};
        for (const auto& [key, name] : keys) {
            QTest::keyClick(&view, key);
            ExpectAgrees(view, cur, name);
        }
    }
    void WalkEveryTable(int least)
    {
        const std::vector<QAbstractItemView*> views = WalkedViews(window);
        EXPECT_GE(static_cast<int>(views.size()), least);
        for (QAbstractItemView* view : views) Walk(*view);
    }
};

// The case of a user: a click on the first row, Down twice. The table, the
// frame on the drawing, the properties (F3) and Delete agree on the third
// section.
TEST_F(TableWalk, SectionTableKeysMoveTheCurrentSection)
{
    Compose({3, 15, 12, 13});
    QTableWidget* grid = Grid();
    ASSERT_EQ(grid->rowCount(), 4);
    auto* drawing = window.findChild<QWidget*>("Picture1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowCentre(*grid, 0));
    EXPECT_EQ(m.sections.CurSec, 1);
    grid->setFocus();
    for (int step = 1; step <= 2; ++step) {
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->currentRow(), step);
        EXPECT_EQ(m.sections.CurSec, step + 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(*drawing) == PaintedNow(*drawing); }, 500))
            << "the drawing on the screen frames the section again";
    }
    const QString highlighted = grid->item(grid->currentRow(), 1)->text();
    ASSERT_FALSE(highlighted.isEmpty());
    // The properties (F3) open on the highlighted section: its tab is the selected one.
    test::OpenProperties(window, [&](gui::PropertiesWindow& props) {
        auto* tabs = props.findChild<QTabBar*>("TabStrip1");
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->currentIndex(), grid->currentRow());
    });
    const QStringList others = {grid->item(0, 1)->text(), grid->item(1, 1)->text(), grid->item(3, 1)->text()};
    window.findChild<QAction*>("mnuDel")->trigger(); // Правка › Удалить › Удалить секцию
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ((QStringList{grid->item(0, 1)->text(), grid->item(1, 1)->text(), grid->item(2, 1)->text()}), others);
    EXPECT_EQ(grid->currentRow(), m.sections.CurSec - 1);
}

// The controls Tab (or Shift+Tab) reaches from the flow box, in order, until
// the focus is back on it; no press changes the current section.
std::vector<std::string> TabCycle(QWidget& window, const Model& m, bool back)
{
    QWidget* flow = window.findChild<QWidget*>("Text4_0");
    flow->setFocus(Qt::TabFocusReason);
    const int section = m.sections.CurSec;
    std::vector<std::string> reached;
    for (int press = 0; press < 60 && (reached.empty() || QApplication::focusWidget() != flow); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        reached.push_back(focus->objectName().toStdString());
        // Each stop is a control that shows where the focus is: a box, a list or a table.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus) || qobject_cast<QAbstractItemView*>(focus))
            << "Tab stops on " << reached.back();
        EXPECT_EQ(m.sections.CurSec, section) << "Tab on to " << reached.back();
    }
    EXPECT_EQ(QApplication::focusWidget(), flow) << "Tab comes back to the flow box";
    return reached;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += name + " ";
    return text;
}

// Tab from the flow box passes the section table as one stop, on to the
// end-element table (while it lists any) and the drawing's view list, and comes back round;
// Shift+Tab goes the same way back. The current section stays; the arrow
// keys still move it within the table.
TEST_F(TableWalk, TabLeavesTheSectionTableBothWays)
{
    Compose({3, 15, 12, 13});
    m.sections.CurSec = 2;
    window.ShowModel();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The end-element table is a stop while it lists end elements.
    const bool ends = window.findChild<QTableWidget*>("MSFlexGrid2")->rowCount() > 0;
    const std::vector<std::string> forth = TabCycle(window, m, false);
    for (const char* stop : {"MSFlexGrid1", "Combo6"})
        EXPECT_EQ(std::count(forth.begin(), forth.end(), stop), 1) << stop << " in " << Joined(forth);
    EXPECT_EQ(std::count(forth.begin(), forth.end(), "MSFlexGrid2"), ends ? 1 : 0) << Joined(forth);
    const auto table = std::find(forth.begin(), forth.end(), "MSFlexGrid1");
    ASSERT_TRUE(table != forth.end() && table + 1 != forth.end()) << Joined(forth);
    EXPECT_EQ(table[1], ends ? "MSFlexGrid2" : "Combo6") << Joined(forth);
    // Back from the flow box: the same cycle read the other way.
    std::vector<std::string> back = TabCycle(window, m, true);
    ASSERT_FALSE(back.empty());
    std::reverse(back.begin(), back.end() - 1);
    EXPECT_EQ(Joined(back), Joined(forth));
    EXPECT_EQ(Grid()->currentRow(), 1);

    Grid()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(m.sections.CurSec, 3);
    QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(m.sections.CurSec, 4);
}

// A selection outside the list (commands beep) highlights no row.
TEST_F(TableWalk, NoCurrentSectionHighlightsNoRow)
{
    Compose({3, 12, 13});
    m.sections.CurSec = 0;
    window.ShowModel();
    EXPECT_EQ(Grid()->currentRow(), -1);
    m.sections.CurSec = 2;
    window.ShowModel();
    EXPECT_EQ(Grid()->currentRow(), 1);
}

TEST_F(TableWalk, SectionalUnit)
{
    Compose({3, 12, 13, 15});
    WalkEveryTable(1);
}

TEST_F(TableWalk, CompactUnitAfterItsRun)
{
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    window.RunCommand("mnuRun");
    window.Form_Resize();
    ASSERT_GE(window.findChild<QTableWidget*>("MSFlexGrid3_0")->rowCount(), 2);
    WalkEveryTable(2);
}

// A two-stream unit waits for its supply pick; a pick in the supply table
// (by click or key) shows the exhaust table, walked in its turn.
TEST_F(TableWalk, TwoStreamCompactUnitAfterItsRun)
{
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    window.RunCommand("mnuRun");
    window.Form_Resize();
    ASSERT_GE(window.findChild<QTableWidget*>("MSFlexGrid3_0")->rowCount(), 2);
    WalkEveryTable(2);
    window.Form_Resize();
    auto* exhaust = window.findChild<QTableWidget*>("MSFlexGrid3_1");
    ASSERT_TRUE(exhaust->isVisible());
    ASSERT_GE(exhaust->rowCount(), 2);
    WalkEveryTable(3);
}

// A duct line: the element table and the variant list; the element
// calculation ("Расчёт элемента") acts on the highlighted element.
TEST_F(TableWalk, DuctLineAfterItsRun)
{
    window.mnuU_Click(3);
    test::AddDuctElements(m, prompt);
    window.ShowModel();
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    window.Form_Resize();
    WalkEveryTable(2);
    QTableWidget* grid = Grid();
    ASSERT_GE(grid->rowCount(), 2);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(m.sections.CurSec, 2);
}

// The section catalogue's trees: a key that moves the highlight shows the
// picture a click on that node shows, and a double click marks the node
// under the pointer.
TEST_F(TableWalk, SectionCatalogueTrees)
{
    bool reached = false;
    QTimer::singleShot(0, [&] {
        auto* catalogue = qobject_cast<SectionCatalogueWindow*>(QApplication::activeModalWidget());
        reached = catalogue != nullptr;
        if (catalogue == nullptr) return;
        auto* picture = catalogue->findChild<QLabel*>("Picture1");
        int walked = 0;
        for (QAbstractItemView* view : WalkedViews(*catalogue, 1)) {
            auto* tree = qobject_cast<QTreeWidget*>(view);
            ASSERT_NE(tree, nullptr) << view->objectName().toStdString();
            tree->expandAll();
            tree->setFocus();
            tree->setCurrentItem(tree->topLevelItem(0));
            for (int step = 0; step < 12; ++step) {
                QTest::keyClick(tree, Qt::Key_Down);
                QTreeWidgetItem* item = tree->currentItem();
                ASSERT_NE(item, nullptr);
                const QImage byKey = picture->pixmap().toImage();
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
                EXPECT_EQ(tree->currentItem(), item);
                EXPECT_EQ(picture->pixmap().toImage(), byKey) << tree->objectName().toStdString() << ": " << item->text(0).toStdString();
                ++walked;
            }
        }
        EXPECT_GT(walked, 0);
        catalogue->findChild<QPushButton*>("Command2")->click();
    });
    window.RunCommand("mnuAdd");
    EXPECT_TRUE(reached);
}

// The other windows hold no table whose highlight a command could act on:
// one added there is to be walked as those above.
TEST_F(TableWalk, TheOtherWindowsHoldNoTables)
{
    QWidget* windows[] = {&window.frmProp(), &window.frmNastr(), &window.frmInfo()};
    for (QWidget* w : windows) EXPECT_TRUE(Tables(*w).empty()) << w->objectName().toStdString();
    window.mnuU_Click(3);
    ElementPickerWindow picker(m, prompt, &window);
    EXPECT_TRUE(Tables(picker).empty()) << "the element picker";
}

} // namespace
} // namespace qo
