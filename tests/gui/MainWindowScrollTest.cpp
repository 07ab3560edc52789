// The main window on a small screen: every family's inputs, results and
// tables can be reached. A window as large as a maximised one on a
// 1366 x 768 screen shows every input and result in view and the section
// and end-element tables with all their columns or a scroll bar to them; a
// window smaller than its layout scrolls to what it cannot show.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LoadedMainWindow.h"
#include "SettingsWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

// A family's unit as the user makes it before a run, and the variant
// tables of the compact units whose first rows the user then picks.
struct FamilyCase {
    const char* name;
    std::function<void(MainWindow&, Model&, ScriptedPrompt&)> load;
    int pickedTables = 0;
};

const std::vector<FamilyCase>& FamilyCases()
{
    static const std::vector<FamilyCase> cases = {
        {"sectional-one-tier",
         [](MainWindow& w, Model& m, ScriptedPrompt& p) {
             test::LoadFamily(w, m, 0, 0);
             test::ApplyWizardUnit(m, p, "10000", "300");
         }},
        {"sectional-two-tier",
         [](MainWindow& w, Model& m, ScriptedPrompt& p) {
             test::LoadFamily(w, m, 0, 0);
             test::ApplyWizardUnit(m, p, "10000", "300");
             test::AddExhaustTier(m, "10000", "300");
         }},
        {"duct-line-rectangular", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 3, 0); }},
        {"duct-line-round", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 3, 1); }},
        {"monoblock", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 1, 0); }},
        {"mini-supply", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 2, 0); }},
        {"compact-one-stream",
         [](MainWindow& w, Model& m, ScriptedPrompt&) {
             test::LoadFamily(w, m, 8, 0);
             test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
         },
         1},
        {"compact-two-stream",
         [](MainWindow& w, Model& m, ScriptedPrompt&) {
             test::LoadFamily(w, m, 8, 0);
             test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
         },
         2},
        {"roof-fan", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 4, 0); }},
    };
    return cases;
}

struct WindowSize {
    const char* name;
    QSize size;
};

// A maximised window on a 1366 x 768 screen, less the title bar and a task
// bar; and a window smaller than the layout.
const WindowSize kLaptop{"1366x768", QSize(1366, 696)};
const WindowSize kSmall{"1000x650", QSize(1000, 650)};

// The controls the user reads or works in the upper panel.
std::vector<QWidget*> PanelControls(MainWindow& window)
{
    std::vector<QWidget*> controls;
    QWidget* panel = window.findChild<QWidget*>(QStringLiteral("Frame1"));
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w) ||
                             qobject_cast<QAbstractScrollArea*>(w);
        if (control && w->isVisibleTo(&window) && !w->objectName().isEmpty()) controls.push_back(w);
    }
    return controls;
}

// The client area that holds the panels, and the part of the window it is
// shown in: the scroll area's viewport.
QWidget* Client(MainWindow& window) { return window.findChild<QWidget*>(QStringLiteral("frmQO_Client")); }

QWidget* ShownArea(MainWindow& window)
{
    return window.findChild<QScrollArea*>(QStringLiteral("frmQO_Scroll"))->viewport();
}

// The control lies whole inside every widget it stands in, up to the
// scrolled client area: scrolling brings it into view.
bool Reachable(const QWidget* control, const QWidget* client)
{
    for (const QWidget* w = control; w != client; w = w->parentWidget()) {
        if (w->parentWidget() == nullptr) return false;
        const QRect inParent(control->mapTo(w->parentWidget(), QPoint(0, 0)), control->size());
        if (!w->parentWidget()->rect().contains(inParent)) return false;
    }
    return true;
}

// The control lies whole in the part of the window on show, unscrolled.
bool InView(const QWidget* control, const QWidget* shownArea)
{
    const QRect shown(control->mapTo(shownArea, QPoint(0, 0)), control->size());
    return shownArea->rect().contains(shown);
}

// No two of the panel's own parts lie over one another.
void CheckNoOverlap(MainWindow& window)
{
    const char* const parts[] = {"Frame2", "Frame5", "Label4", "List2", "MSFlexGrid3_0", "MSFlexGrid3_1", "MSFlexGrid1", "MSFlexGrid2"};
    QWidget* panel = window.findChild<QWidget*>(QStringLiteral("Frame1"));
    for (const char* a : parts)
        for (const char* b : parts) {
            if (std::string(a) >= std::string(b)) continue;
            const QWidget* wa = window.findChild<QWidget*>(QLatin1String(a));
            const QWidget* wb = window.findChild<QWidget*>(QLatin1String(b));
            if (!wa->isVisibleTo(&window) || !wb->isVisibleTo(&window)) continue;
            // The variant tables take the list's place, the exhaust table the supply table's
            // while the exhaust side is chosen.
            if (std::string(b).rfind("MSFlexGrid3", 0) == 0 && (std::string(a) == "List2" || std::string(a).rfind("MSFlexGrid3", 0) == 0)) continue;
            const QRect ra(wa->mapTo(panel, QPoint(0, 0)), wa->size());
            const QRect rb(wb->mapTo(panel, QPoint(0, 0)), wb->size());
            EXPECT_FALSE(ra.intersects(rb)) << a << " lies over " << b;
        }
}

// A table shows all its columns, or has a scroll bar to them.
void CheckColumnsReachable(const QTableWidget& table)
{
    int columns = 0;
    for (int col = 0; col < table.columnCount(); ++col) columns += table.columnWidth(col);
    const bool scrolls = table.horizontalScrollBar()->isVisible() && table.horizontalScrollBar()->maximum() > 0;
    EXPECT_TRUE(columns <= table.viewport()->width() || scrolls)
        << table.objectName().toStdString() << ": " << columns << " px of columns in " << table.viewport()->width();
}

using MainWindowScroll = test::LoadedMainWindow;

void PickLanguage(MainWindow& window, int language)
{
    window.frmNastr().findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(language);
}

TEST_F(MainWindowScroll, EveryFamilysInputsResultsAndTablesCanBeReached)
{
    window.show();
    for (const int language : {0, 1}) {
        PickLanguage(window, language);
        for (const FamilyCase& family : FamilyCases()) {
            const std::string name = std::string(family.name) + (language == 1 ? "-en" : "-ru");
            SCOPED_TRACE(name);
            window.resize(kLaptop.size);
            family.load(window, m, prompt);
            window.RunCommand("mnuRun");
            for (int side = 0; side < family.pickedTables; ++side) {
                auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_%1").arg(side));
                ASSERT_GE(table->rowCount(), 1);
                emit table->cellClicked(0, 0);
            }
            QApplication::processEvents();
            EXPECT_EQ(m.run.CalcOk(), 1);
            for (const WindowSize& size : {kLaptop, kSmall}) {
                SCOPED_TRACE(size.name);
                window.resize(size.size);
                QApplication::processEvents();
                QWidget* client = Client(window);
                QWidget* shownArea = ShownArea(window);
                for (QWidget* control : PanelControls(window)) {
                    EXPECT_TRUE(Reachable(control, client)) << control->objectName().toStdString() << " is cut off";
                    // On the laptop screen every input, result and table is in view unscrolled.
                    if (size.name == kLaptop.name) {
                        EXPECT_TRUE(InView(control, shownArea)) << control->objectName().toStdString() << " is out of view";
                    }
                }
                CheckNoOverlap(window);
                for (const char* table : {"MSFlexGrid1", "MSFlexGrid2"})
                    CheckColumnsReachable(*window.findChild<QTableWidget*>(QLatin1String(table)));
                // A client area larger than the part on show scrolls to the rest.
                if (client->width() > shownArea->width() || client->height() > shownArea->height()) {
                    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("frmQO_Scroll"));
                    ASSERT_NE(scroll, nullptr) << "the client area is cut off with no scroll bar";
                    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), std::max(0, client->width() - shownArea->width()));
                    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), std::max(0, client->height() - shownArea->height()));
                }
                EXPECT_TRUE(window.grab().save(QString::fromStdString(QO_TEST_OUTPUT_DIR "/laptop-" + name + "-" + size.name + ".png")));
            }
        }
    }
}

} // namespace
} // namespace qo
