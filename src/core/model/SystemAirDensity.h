#pragma once
// The one air density of the fans' systems.
#include "model/AirHelpers.h"

namespace qo {

// Air density, kg/m3, in which every fan selection and fan chart writes the
// system its fan works in: the system constant through the entered duty, the
// ceiling of the flow band and the throttling. Air at 20 degC, the air the
// catalogue gives its fan curves for. The system's parabola through the
// entered duty is the same in any one density, but a ceiling or a throttling
// taken in another density than the constant misses the system by the square
// of their ratio; with one density no setting that has nothing to do with
// the fan (the heater's outlet temperature) moves its duty.
inline float SystemAirDensity() { return RoAir(20); }

} // namespace qo
