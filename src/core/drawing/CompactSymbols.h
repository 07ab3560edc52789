#pragma once
// The symbol of a section of an insulated compact unit by its code, in the
// side or the bottom view the sketch holds.
#include "drawing/UnitSketch.h"

namespace qo {

void DrawCompactSymbol(UnitSketch& s);

} // namespace qo
