// Selected text reads on its selection, 4.5:1, in every edition: the section
// table, the variant tables, the size list, the section catalogue's trees and
// the menu titles the keys stand on after Alt; the current row's focus frame
// stands out from the selection, 3:1; the upper panel's captions read on the
// edition's colour.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FrameColour.h"
#include "LoadedMainWindow.h"
#include "SectionCatalogueWindow.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// The section catalogue asks nothing of the main window here.
struct SilentCatalogueHost : CatalogueHost {
    void languageSwitch() override {}
    void formResize() override {}
};

class SelectionContrast : public test::LoadedMainWindow, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        m.view.settings.Combo2 = GetParam();
        StartProg(m);
        FrameCol(m);
        window.mnuU_Click(0);
        Compose({3, 15, 12, 13});
    }
};

// The selection's text on the selection, in the window that has the keys
// and in one that has not.
void ExpectSelectedTextReads(const QWidget& widget)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor selection = widget.palette().color(group, QPalette::Highlight);
        const QColor text = widget.palette().color(group, QPalette::HighlightedText);
        EXPECT_GE(ContrastRatio(text, selection), 4.5)
            << widget.objectName().toStdString() << (group == QPalette::Active ? " (active): " : " (inactive): ")
            << text.name().toStdString() << " on " << selection.name().toStdString();
    }
}

TEST_P(SelectionContrast, SelectedTextReadsOnItsSelection)
{
    std::vector<const QWidget*> shown;
    for (const char* table : {"MSFlexGrid1", "MSFlexGrid3_0", "MSFlexGrid3_1"})
        shown.push_back(window.findChild<QTableWidget*>(QLatin1String(table)));
    shown.push_back(window.findChild<QComboBox*>(QStringLiteral("Combo2"))->view());
    shown.push_back(window.menuBar());
    SilentCatalogueHost host;
    SectionCatalogueWindow catalogue(m, prompt, host, &window);
    const auto trees = catalogue.findChildren<QTreeWidget*>();
    ASSERT_FALSE(trees.isEmpty());
    shown.insert(shown.end(), trees.begin(), trees.end());
    for (const QWidget* widget : shown) ExpectSelectedTextReads(*widget);
}

// The section table with the keys, its current row selected: the frame
// round the current cell against the selection it is drawn on.
TEST_P(SelectionContrast, TheCurrentRowsFrameStandsOutFromTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_GE(table->rowCount(), 2);
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(1, 1);
    QApplication::processEvents();
    const QRect cell = table->visualRect(table->currentIndex());
    const QImage shown = table->viewport()->grab().toImage();
    const QColor selection = table->palette().color(QPalette::Active, QPalette::Highlight);
    // The frame is two pixels wide, one pixel inside the cell's edge.
    double framed = 0;
    for (const int x : {cell.left() + 1, cell.left() + 2})
        framed = std::max(framed, ContrastRatio(QColor(shown.pixel(x, cell.center().y())), selection));
    EXPECT_GE(framed, 3.0);
}

// The current row of the section table without a selection (the selection
// cleared with the keys on a row): the frame round the current cell against
// the cell's own light surface, which the selection does not cover.
TEST_P(SelectionContrast, TheCurrentRowsFrameStandsOutFromAnUnselectedRow)
{
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_GE(table->rowCount(), 2);
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(1, 1);
    table->selectionModel()->clearSelection();
    QApplication::processEvents();
    ASSERT_TRUE(table->currentIndex().isValid());
    ASSERT_FALSE(table->selectionModel()->isSelected(table->currentIndex()));
    const QRect cell = table->visualRect(table->currentIndex());
    const QImage shown = table->viewport()->grab().toImage();
    // The cell's surface where no text or frame lies: beside its right edge, inside.
    const QColor surface(shown.pixel(cell.right() - 4, cell.top() + 4));
    ASSERT_GE(surface.lightness(), 200) << "an unselected row lies on a light surface: " << surface.name().toStdString();
    double framed = 0;
    for (const int x : {cell.left() + 1, cell.left() + 2})
        framed = std::max(framed, ContrastRatio(QColor(shown.pixel(x, cell.center().y())), surface));
    EXPECT_GE(framed, 3.0) << "the frame in " << QColor(shown.pixel(cell.left() + 1, cell.center().y())).name().toStdString() << " on "
                           << surface.name().toStdString();
}

// The upper panel's captions on the edition's colour, which the panel
// takes from the window through the scroll area it stands in.
TEST_P(SelectionContrast, ThePanelsCaptionsReadOnTheEditionsColour)
{
    window.ShowModel();
    int captions = 0;
    for (const QLabel* label : window.findChild<QWidget*>(QStringLiteral("Frame1"))->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) continue;
        ++captions;
        const QColor text = label->palette().color(QPalette::Active, label->foregroundRole());
        const QColor back = label->palette().color(QPalette::Active, QPalette::Window);
        EXPECT_GE(ContrastRatio(text, back), 4.5) << label->objectName().toStdString() << ": " << text.name().toStdString() << " on "
                                                  << back.name().toStdString();
    }
    EXPECT_GT(captions, 10);
}

INSTANTIATE_TEST_SUITE_P(Editions, SelectionContrast, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Edition" + std::to_string(info.param); });

} // namespace
} // namespace qo
