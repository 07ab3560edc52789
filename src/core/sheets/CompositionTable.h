#pragma once
// The composition table of the channel units' data sheets: the first eight
// columns of the main window's section table, column by column from the
// same top, each heading underlined above its rows.
#include "model/Model.h"
#include "sheets/SheetWriter.h"

namespace qo {

// Column 1 starts at x = 300, column 0 (the row numbers) ends an average
// character's width left of it (column 1 moves right when the numbers need
// the room); every further column c starts where the one before ended and
// takes 1.3 times its widest text (in the current font), less when the last
// column would otherwise pass the page's right edge. A column is never
// placed left of the page's edge.
void PrintCompositionTable(SheetWriter& out, const GridContents& grid, double top);

} // namespace qo
