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

} // namespace
} // namespace qo::gui
