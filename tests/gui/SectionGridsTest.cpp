#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "SectionGrids.h"

namespace qo::gui {
namespace {

TEST(SectionGrids, HeaderBecomesColumnTitlesAndRowsFollowThePositions)
{
    GridContents contents;
    contents.SetHeader("^##|<Секция|>Масса, кг", 3);
    contents.SetRows(3);
    contents.At(1, 0) = "1";
    contents.At(1, 1) = "V1";
    contents.At(1, 2) = "209";
    contents.At(2, 1) = "N1";

    QTableWidget grid;
    FillGrid(grid, contents);
    ASSERT_EQ(grid.rowCount(), 2);
    ASSERT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Секция");
    EXPECT_EQ(grid.item(0, 1)->text(), "V1");
    EXPECT_EQ(grid.item(1, 1)->text(), "N1");
    EXPECT_TRUE(grid.item(0, 2)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(grid.item(0, 0)->textAlignment() & Qt::AlignHCenter);
}

TEST(SectionGrids, AnEmptyTableLeavesNoRows)
{
    GridContents contents;
    contents.SetHeader("^##|<Конц. элемент", 2);
    QTableWidget grid;
    FillGrid(grid, contents);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Конц. элемент");
}

TEST(SectionGrids, NarrowGridWrapsItsWidestTextsAndShowsEveryColumnWhole)
{
    GridContents contents;
    contents.SetHeader("^##|<Секция|<Наименование|>Ш, мм|>Масса, кг|>dP, Па", 6);
    contents.SetRows(3);
    const char* const row1[] = {"1", "V1", "Вентиляторная секция", "900", "144", ""};
    const char* const row2[] = {"2", "M1", "Секция смешения с двумя клапанами", "1200", "209", ""};
    for (int col = 0; col < 6; ++col) {
        contents.At(1, col) = row1[col];
        contents.At(2, col) = row2[col];
    }

    // The main window's grids have no row headers.
    QTableWidget wide;
    wide.verticalHeader()->setVisible(false);
    wide.resize(1200, 200);
    wide.show();
    FillGrid(wide, contents);
    QApplication::processEvents();
    const int singleLine = wide.rowHeight(1);

    QTableWidget grid;
    grid.verticalHeader()->setVisible(false);
    grid.resize(330, 200);
    grid.show();
    FillGrid(grid, contents);
    QApplication::processEvents();
    // The room a cell and a header leave for their text: the text margins
    // on both sides and the grid line of a cell.
    const int cellText = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    const int headerText = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
    QFont bold = grid.horizontalHeader()->font();
    bold.setBold(true); // a selected column's header
    int total = 0;
    for (int col = 0; col < 6; ++col) {
        total += grid.columnWidth(col);
        // Each column leaves room for its longest word, so no text is cut.
        const QString header = grid.horizontalHeaderItem(col)->text();
        for (const QString& word : header.split(' ', Qt::SkipEmptyParts))
            EXPECT_GE(grid.columnWidth(col) - headerText, QFontMetricsF(bold).horizontalAdvance(word)) << col;
        for (int row = 0; row < 2; ++row)
            for (const QString& word : grid.item(row, col)->text().split(' ', Qt::SkipEmptyParts))
                EXPECT_GE(grid.columnWidth(col) - cellText, QFontMetricsF(grid.font()).horizontalAdvance(word)) << col;
    }
    EXPECT_LE(total, grid.viewport()->width());
    EXPECT_GT(grid.rowHeight(1), singleLine); // the long name takes more lines
    EXPECT_GT(grid.horizontalHeader()->height(), wide.horizontalHeader()->height()); // so do the headers

    // Where the width allows, every column keeps its whole text on one line.
    for (int col = 0; col < 6; ++col)
        EXPECT_GE(wide.columnWidth(col), wide.horizontalHeader()->sectionSizeHint(col)) << col;
}

// The composition table of a duct line: nine columns, three-word titles.
GridContents DuctLineComposition()
{
    GridContents contents;
    contents.SetHeader("^##|<Обозначение секций|<Наименование|>Ширина, мм|>Высота, мм|>Длина, мм|>Масса, кг|>Потеря давл., Па|>|", 9);
    contents.SetRows(2);
    const char* const row[] = {"1", "VIR 200", "Вентилятор", "260", "260", "350", "8", "12.5", ""};
    for (int col = 0; col < 9; ++col) contents.At(1, col) = row[col];
    return contents;
}

int ColumnsWidth(const QTableWidget& grid)
{
    int total = 0;
    for (int col = 0; col < grid.columnCount(); ++col) total += grid.columnWidth(col);
    return total;
}

TEST(SectionGrids, AGridTooNarrowForItsWrappedColumnsTakesSmallerTextAndShowsThemAll)
{
    const GridContents contents = DuctLineComposition();
    // The least width of the columns wrapped at the grid's own text size: a
    // grid not on show wraps them and no more.
    QTableWidget hidden;
    hidden.verticalHeader()->setVisible(false);
    hidden.resize(50, 200);
    FillGrid(hidden, contents);
    int wrapped = 0;
    for (int col = 0; col < 9; ++col) wrapped += hidden.columnWidth(col);

    QTableWidget grid;
    grid.verticalHeader()->setVisible(false);
    grid.show();
    const double designed = grid.font().pointSizeF();
    grid.resize(wrapped * 9 / 10 + grid.width() - grid.viewport()->width(), 200);
    FillGrid(grid, contents);
    QApplication::processEvents();
    int total = 0;
    for (int col = 0; col < 9; ++col) total += grid.columnWidth(col);
    EXPECT_LE(total, grid.viewport()->width()); // the pressure-drop column in view
    EXPECT_LT(grid.font().pointSizeF(), designed);
    EXPECT_GE(grid.font().pointSizeF(), 6.5);
    // The header is as high as its three-line title.
    EXPECT_GE(grid.horizontalHeader()->height(), 3 * grid.horizontalHeader()->fontMetrics().lineSpacing());

    // Wide again, the grid gets its own text size back.
    grid.resize(1200, 200);
    FillGrid(grid, contents);
    EXPECT_DOUBLE_EQ(grid.font().pointSizeF(), designed);
}

// A grid on show made narrower (the window laid out for a wider unit) fits
// its columns to the cell area it has after the change, not before it.
TEST(SectionGrids, AGridMadeNarrowerOnShowFitsItsColumnsToItsNewWidth)
{
    const GridContents contents = DuctLineComposition();
    QTableWidget grid;
    grid.verticalHeader()->setVisible(false);
    grid.resize(1200, 200);
    grid.show();
    FillGrid(grid, contents);
    QApplication::processEvents();
    const int unwrapped = ColumnsWidth(grid);
    ASSERT_LE(unwrapped, grid.viewport()->width());
    grid.resize(unwrapped * 8 / 10 + grid.width() - grid.viewport()->width(), 200);
    QApplication::processEvents();
    EXPECT_LE(ColumnsWidth(grid), grid.viewport()->width()); // the last column in view
}

} // namespace
} // namespace qo::gui
