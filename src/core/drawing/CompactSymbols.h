#pragma once
// The symbol of a section of an insulated compact unit by its code, in the
// side or the bottom view the sketch holds.
#include "drawing/UnitSketch.h"

namespace qo {

void DrawCompactSymbol(UnitSketch& s);

// Whether the sketch draws the compact unit's bottom view.
inline bool BottomView(const UnitSketch& s) { return s.view == UnitView::CompactBottom; }

} // namespace qo
