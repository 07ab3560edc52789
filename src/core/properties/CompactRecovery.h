#pragma once
// Temperature efficiency curves of the heat-recovery sections of the compact
// units.
#include <cstdint>

namespace qo {

// Base efficiency, %, of a compact plate recuperator (codes 54, 55) for
// outdoor air tOut, exhaust air tExh (degC) and exhaust relative humidity phi
// (%), interpolated between the fitted curves at the outdoor nodes -30, -15
// and 0 degC and the exhaust nodes 10, 15, 25 and 40 degC. Outdoor air above
// 0 degC takes the curves of 0 degC; an exhaust temperature outside 10..40
// degC gives 0.
float PlateRecuperatorBase(float tOut, float tExh, std::uint8_t phi);

// Efficiency of the regenerator (code 44), %, for the flow ratio r (exhaust
// over supply) and the supply face velocity v (m/s), before its cap.
float RegeneratorEfficiency(float r, float v);

// Velocity factor of the recuperators 42 and 43 at supply face velocity v
// (m/s); 0 above 5 m/s, where the curves end.
float RecuperatorVelocityFactor(float v);

} // namespace qo
