#pragma once
// The duty point of a belt-driven wheel at the speed its transmission gives.
#include <optional>

#include "calc/WalkDrops.h"
#include "model/Model.h"

namespace qo {

// A duty of a belt-driven wheel: its working flow, m3/h, and the fan's
// static pressure there, Pa.
struct BeltDutyPoint {
    float flow = 0, pressure = 0;
};

// The duty point of circuit CurSide at the fan speed FanN, where the wheel's
// curve meets the system of network factor K (fan_duty::NetworkFactor): the
// first flow, in steps of 1 m3/h of the curve, at which the system asks at
// least what the fan gives, the fan giving more a step before. The march
// starts at the required flow (or the curve's largest flow, where that is
// less) and goes up the curve, up to its largest flow; where the system
// already asks more there, the crossing lies below, and the march goes down
// to it. Each flow tried meets the system of the walk `drops` (a cooler at
// the rows it takes there). The duty where found within 2200 Pa, the circuit
// left at it (working flow, FanRes3, drops); none otherwise, the circuit
// left at the last flow tried.
std::optional<BeltDutyPoint> BeltDutyAtSpeed(Model& m, WalkDrops& drops, float K);

// The wheel of circuit CurSide at the fan speed FanN still gives more than
// the system of network factor K asks at its curve's largest flow: its duty
// lies past the catalogued curve, where no flow of it can place it. The
// circuit is left at that flow.
bool BeltDutyPastTheCurve(Model& m, WalkDrops& drops, float K);

} // namespace qo
