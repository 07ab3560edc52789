#pragma once
// The heating lists of the humidifier page, the Default button of the
// properties window, and the water flow of a channel-unit coil.
#include <optional>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Rebuilds the first-heating list Prop.Combo9 (water-heater sections before
// the humidifier) and the second-heating list Prop.Combo10 (at or after it):
// "Нет", then the positions as digits. Selects nothing.
void chkHeaters(Model& m);

// The Default button: the element defaults, with the edited elements of the
// current section reset too.
void Command4_Click(Model& m, Prompt& prompt);

namespace frmPropVOV {
// Water flow, m3/h, of a coil of capacity Q (kW) between water temperatures
// t1 and t2 (degC) at water density rho (kg/m3): Q*3600/rho/4.19/(t1 - t2).
// No value when the computation fails (t1 = t2, rho = 0, overflow).
std::optional<double> GRaschet(float Q, float t1, float t2, float rho);
} // namespace frmPropVOV

} // namespace qo
