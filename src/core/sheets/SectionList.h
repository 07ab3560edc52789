#pragma once
// The section list of both central-unit sheets and the end elements that
// follow it.
#include "model/Model.h"
#include "sheets/SheetWriter.h"

namespace qo {

// The size, in points, of the one-page sheet's section list lines.
inline constexpr double kListFontSize = 8;

// The list heading, then for each position (on the two-page sheet in a band
// of its own) the block of its section code, with the exhaust heading where
// the list passes from the supply circuit to another one. On the two-page
// sheet the heading starts by resetting the lowest line and printing an
// empty line, below the unit drawing.
void PrintSectionList(const Model& m, SheetWriter& w);

// The end elements as the main window's end-element table lists them;
// nothing when the table has no element row.
void PrintEndElements(const Model& m, SheetWriter& w);

} // namespace qo
