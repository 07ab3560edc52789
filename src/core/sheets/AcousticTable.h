#pragma once
// The acoustic table of the channel units' data sheets: the acoustic
// calculation fills the acoustic window, whose headings and three rows the
// sheet copies.
#include "model/Model.h"
#include "sheets/SheetResultWindows.h"
#include "sheets/SheetWriter.h"

namespace qo {

// Monoblock units and the duct lines with valid results carry the table.
bool HasAcousticTable(const Model& m);

// Calculates the unit's sound power, then prints from the current line: the
// heading "Акустические данные" at column `headingTab` in 12 pt bold, the
// column headings underlined in 9 pt, the inlet row (the cells the window
// shows), the outlet and the surroundings rows, each cell k at column 14k.
// Each row's first tab starts a new text line; the last row is left open.
void PrintAcousticTable(Model& m, SheetWriter& out, SheetAcoustics& acoustic, int headingTab);

} // namespace qo
