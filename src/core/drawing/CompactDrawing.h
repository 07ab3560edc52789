#pragma once
// The side and bottom views of an insulated compact unit: casings, panels,
// symbols, numbers and feet per section, the air paths, the tier ends and
// the roof of an outdoor unit.
#include "drawing/UnitSketch.h"

namespace qo {

// Draws the sections and tier ends on the fitted, cleared surface. Returns
// false when the unit has no fan section: the tier ends are then left out,
// and so are the dimensions that follow.
bool DrawCompactUnit(UnitSketch& s);

// The flexible inserts and dampers at the ends of tier t on the row y0; the
// side view builds a damper into an end section of codes 63 to 65.
void DrawCompactTierEnds(UnitSketch& s, int t);

} // namespace qo
