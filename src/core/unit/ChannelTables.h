#pragma once
// Composition tables of the channel units in the main window's grids.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The section table of the chosen variant: GridUnitT136 for the monoblock
// and rectangular lines (families 1, 3, 6), GridUnitT7 for the round line,
// FanGridT24 the one-row listing of mini supply units and roof fans. They
// come with the composition tables of these families; until then the
// tables keep the header the variant list gave them.
void GridUnitT136(Model& m, Prompt& prompt);
void GridUnitT7(Model& m, Prompt& prompt);
void FanGridT24(Model& m);

} // namespace qo
