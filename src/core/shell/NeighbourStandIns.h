#pragma once
// The section tables of the insulated compact units, in their least form, as
// the compact-unit loader calls them. The full operation of the unit
// composition replaces this file; the caller stays as it is.
#include "model/Model.h"

namespace qo {

// Section tables of the insulated compact units; here the rows are emptied.
void GridUnitT8(Model& m);

} // namespace qo
