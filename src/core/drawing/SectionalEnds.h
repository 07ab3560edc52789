#pragma once
// The end elements at the two ends of a tier of a sectional unit: end boxes,
// strips, flexible inserts and dampers, drawn on the tier's row.
#include "drawing/UnitSketch.h"

namespace qo {

// Draws the end elements of tier t on the row the sketch holds (y0) and
// marks the ends that got one.
void DrawSectionalTierEnds(UnitSketch& s, int t);

} // namespace qo
