#include "sheets/CompositionTable.h"

#include <algorithm>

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
    double end = kFirstColumnEnd;
    for (int col = 0; col < std::min(grid.Cols, kColumns); ++col) {
        double width = 0;
        for (int r = 0; r < rows; ++r) width = std::max(width, page.TextWidth(grid.At(r, col)));
        if (col > 0) end += kColumnRoom * width;
        PrintColumn(out, grid, rows, col, std::max(0.0, end - kColumnRoom * width), top);
    }
}

} // namespace qo
