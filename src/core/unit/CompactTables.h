#pragma once
// Section tables of the insulated compact units.
#include "model/Model.h"

namespace qo {

// Fills the section tables of an insulated compact unit. Its rows come with
// the compact units' variant selection; until then the tables keep their
// headers and lose the rows of the previous unit, so no sectional unit's
// sections are shown for a compact unit.
void GridUnitT8(Model& m);

// The choice in the variant table of stream `index` of an insulated compact
// unit (it makes the stream current first). It comes with the compact units'
// variant selection; until then it only makes the stream the current side.
void MSFlexGrid3_Click(Model& m, int index);

} // namespace qo
