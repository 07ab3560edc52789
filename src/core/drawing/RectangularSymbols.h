#pragma once
// The symbols of a rectangular duct line's elements, each drawn from the
// element's left edge x in the line style or the pictogram style, and the
// fixed picture of a mini supply unit.
#include "drawing/DuctSketch.h"

namespace qo {

// Draws the element s.i from x; a code without a symbol draws nothing.
void DrawRectangularSymbol(DuctSketch& s, float x);

// The whole mini supply unit from x, in the line style, black.
void DrawMiniSupplyPicture(DuctSketch& s, float x);

} // namespace qo
