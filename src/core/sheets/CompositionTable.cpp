#include "sheets/CompositionTable.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qo {
namespace {

constexpr int kColumns = 8;
constexpr int kMostRows = 255;
constexpr double kFirstColumnEnd = 300;
constexpr double kColumnRoom = 1.3;

void PrintColumn(SheetWriter& out, const GridContents& grid, int rows, int col, double left, double top)
{
    Canvas& page = out.Target();
    page.CurrentY = top;
    page.font.underline = true;
    page.CurrentX = left;
    out.Text(grid.At(0, col)).EndLine();
    page.font.underline = false;
    for (int r = 1; r < rows; ++r) {
        page.CurrentX = left;
        out.Text(grid.At(r, col)).EndLine();
    }
}

} // namespace

void PrintCompositionTable(SheetWriter& out, const GridContents& grid, double top)
{
    const Canvas& page = out.Target();
    const int rows = std::min(grid.Rows(), kMostRows);
    const int columns = std::min(grid.Cols, kColumns);
    if (columns < 1) return;
    std::vector<double> widths(static_cast<std::size_t>(columns), 0.0);
    for (int col = 0; col < columns; ++col)
        for (int r = 0; r < rows; ++r)
            widths[static_cast<std::size_t>(col)] = std::max(widths[static_cast<std::size_t>(col)], page.TextWidth(grid.At(r, col)));
    // The row numbers end a character's width left of column 1, so that
    // "##" stays apart from the next heading; column 1 moves right only
    // when the numbers would otherwise pass the page's left edge.
    const double gap = out.ColumnWidth();
    double end = std::max(kFirstColumnEnd, widths.front() + gap);
    // Column c starts at 300 + room x (W1 + ... + Wc-1); the room narrows
    // (to no less than each column's own width) when the last column would
    // pass the right edge.
    double room = kColumnRoom;
    if (columns > 2) {
        const double before = std::accumulate(widths.begin() + 1, widths.end() - 1, 0.0);
        const double free = page.ScaleWidth() - end - widths.back();
        if (before > 0 && kColumnRoom * before > free) room = std::max(1.0, free / before);
    }
    PrintColumn(out, grid, rows, 0, end - widths.front() - gap, top);
    for (int col = 1; col < columns; ++col) {
        const double width = widths[static_cast<std::size_t>(col)];
        end += room * width;
        PrintColumn(out, grid, rows, col, std::max(0.0, end - room * width), top);
    }
}

} // namespace qo
