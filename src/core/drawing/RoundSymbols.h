#pragma once
// The symbols of a round duct line's elements: an outline of flanged duct
// pieces and, inside it, line art or a pictogram.
#include "drawing/DuctSketch.h"

namespace qo {

// Draws the element s.i from x; a code without a symbol draws nothing.
void DrawRoundSymbol(DuctSketch& s, float x);

} // namespace qo
