#pragma once
// The section and end-element tables of a sectional unit.
#include "model/Model.h"

namespace qo {

// Rebuilds the section table (MSFlexGrid1) and the end-element table
// (MSFlexGrid2) of a sectional unit from the catalogue table "Секции",
// derives the end-element codes, copies designations and dimensions into the
// section list, sums the total mass (Text11), then shifts the sections
// around the two-tier section and redraws the unit. Compact units hand over
// to their own tables (GridUnitT8); other families, an empty unit or a closed
// catalogue change nothing. A catalogue file that holds damage shows no row
// of it and no drawing (unit/DamagedSections.h).
void Drawing(Model& m);

} // namespace qo
