#pragma once
// The composition table of the channel units' data sheets: the first eight
// columns of the main window's section table, column by column from the
// same top, each heading underlined above its rows.
#include "model/Model.h"
#include "sheets/SheetWriter.h"

namespace qo {

// Column 0 ends at x = 300; every further column c starts where the one
// before ended and takes 1.3 times its widest text (in the current font),
// less when the last column would otherwise pass the page's right edge.
// A column is never placed left of the page's edge.
void PrintCompositionTable(SheetWriter& out, const GridContents& grid, double top);

} // namespace qo
