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

} // namespace qo
