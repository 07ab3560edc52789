#pragma once
// The unit designation.
#include "model/Model.h"

namespace qo {

// Builds the unit designation into the status bar (nothing while InCalc is
// not 0). It comes with the designation's own work; until then the status
// bar keeps its text.
void NameUst(Model& m);

} // namespace qo
