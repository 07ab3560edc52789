#pragma once
// Where the elements of a duct line stand along its drawing: the start of
// the line and the width each element takes, in the drawing's units (the
// element cell CellW by CellH that the family loader took from the surface).
// The widths do not depend on the surface's scale, so every drawing of the
// same line gives the same extents; the clicks on the drawing read them.
#include "model/Model.h"

namespace qo {

// The line is drawn in the round style (flanged duct pieces).
bool RoundDuctDrawing(const Model& m);

// x of the first element's left edge: 1.1 cells on a rectangular line, one
// cell on a round line.
float DuctLineStart(const Model& m);

// The width element `pos` takes along the line; 0 for a code without a symbol.
float DuctElementAdvance(const Model& m, int pos);

// Writes SecX1 and SecX2 (left and right x) of the positions 1 .. NSec, up
// to the 20 places the arrays hold.
void LayDuctLine(Model& m);

} // namespace qo
