#pragma once
// Fan model data of the chosen fan wheel from the fan table.
#include "model/Model.h"

namespace qo {

// Reads the curve coefficients and limits of the fan wheel of the unit size
// into the circuit data. It comes with the fan selection of the calculation
// run; until then the circuit data stay as they are.
void FanChart(Model& m);

} // namespace qo
