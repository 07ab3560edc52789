#pragma once
// Section pressure drops of sectional units.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// Reads the drop coefficients of every element slot (SecAD) from the
// section coefficient table. It comes with the unit calculation; until then
// the coefficients stay as they are.
void QO_AD(Model& m);
// The section drops and the internal loss of circuit `side`; likewise.
void dPQO(Model& m, std::uint8_t side);

} // namespace qo
