#pragma once
// Operations of the unit composition that the family loaders call, in their least form: each has the name and the effect
// on the model that the loaders rely on. They give way to the full
// operations: when those exist, this file goes and the callers stay as they are.
#include "model/Model.h"

namespace qo {

// Section tables of the insulated compact units; here nothing is shown.
void GridUnitT8(Model& m);

} // namespace qo
