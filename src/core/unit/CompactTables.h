#pragma once
// Section tables of the insulated compact units.
#include "model/Model.h"

namespace qo {

// Fills the section tables of an insulated compact unit. Its rows come with
// the compact units' variant selection; until then the tables keep their
// headers and lose the rows of the previous unit, so no sectional unit's
// sections are shown for a compact unit.
void GridUnitT8(Model& m);

} // namespace qo
