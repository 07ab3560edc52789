#pragma once
// Fan model data of the chosen fan wheel from the fan table.
#include "model/Model.h"

namespace qo {

// Copies the largest flow, pressure and speed and the pressure and
// efficiency curves of the wheel chosen in the properties window
// (view.props.Combo1) from the fan table (RsFan) into the data of circuit
// CurSide; the last row of that name wins, and the wheel outlet area becomes
// 0. No row of that name leaves every value as it was; false then.
bool FanChart(Model& m);

} // namespace qo
