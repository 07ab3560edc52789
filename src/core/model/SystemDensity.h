#pragma once
// The one air density of a unit's system in the fan selections: the free
// pressure entered at the entered flow taken along the system's parabola,
// the band's ceiling and the throttling are all weighed at it, so that a fan
// meeting the system at the entered flow gives the entered free pressure
// there, whatever heater outlet the settings hold.
#include "model/AirHelpers.h"

namespace qo {

// The density of air at 20 degC, kg/m3.
inline float SystemAirDensity() { return RoAir(20); }

} // namespace qo
