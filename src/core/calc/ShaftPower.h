#pragma once
// The shaft power a fan of a sectional unit takes at a point of its curve.
#include "model/Model.h"

namespace qo {

// Shaft power, kW, of the fan of circuit CurSide moving L m3/h against P Pa:
// the air power over the efficiency of the fan's curve where the system
// parabola through that point meets it.
float ShaftPower(const Model& m, float L, float P);

// The same against the total pressure: P and the dynamic pressure of L in
// the wheel's outlet.
float ShaftPowerTotal(const Model& m, float L, float P);

} // namespace qo
