#pragma once
// The side view of a sectional unit: casings, panels, symbols, numbers and
// base frames per section, the air paths, the tier ends.
#include "drawing/UnitSketch.h"

namespace qo {

// Draws the sections and tier ends on the fitted, cleared surface.
void DrawSectionalUnit(UnitSketch& s);

// Parts of every section that the compact views draw alike: the casing with
// its top and bottom panels, and the position number at (x1 + inset, top) in
// the colour of its stream.
void DrawCasing(UnitSketch& s);
void DrawNumber(UnitSketch& s, float top);

} // namespace qo
