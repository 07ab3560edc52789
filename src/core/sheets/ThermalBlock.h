#pragma once
// The thermal results of a duct line on its data sheet: for every heater,
// cooler, recuperator and mixing box in the line, its calculation is run and
// a small group of lines copies the results window's values, in the columns
// of the sheet (side by side in pairs in the two-page edition).
#include "model/Model.h"
#include "sheets/SheetResultWindows.h"
#include "sheets/SheetWriter.h"

namespace qo {

// Every family but the roof fans prints the block when its line holds a
// coil (the coil flags) or a recuperator.
bool HasCoilBlock(const Model& m);

// Prints the groups from the writer's current line down, then two empty
// lines in 7 pt. The duty-point flow is taken from the working air flow
// box; a box that holds no number fails the block (SheetFault) before
// anything is printed. CurSec is kept.
//
// Outside the paired edition the groups stand at columns 104, 134 and 147,
// moved right as far as their first column must to start clear of
// `clearOf` (page units): the right edge of the chart pasted beside them.
void PrintTTX(Model& m, SheetWriter& out, SheetElementResults& rasch, double clearOf = 0);

} // namespace qo
