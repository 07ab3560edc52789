#pragma once
// The symbol of a section of a sectional unit by its code, drawn in the
// casing that the sketch holds.
#include "drawing/UnitSketch.h"

namespace qo {

// The symbol of the sketch's section. Code 6 sets TopConnMark to 1.
void DrawSectionalSymbol(UnitSketch& s);

} // namespace qo
