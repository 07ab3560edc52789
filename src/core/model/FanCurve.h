#pragma once
// The curves of a circuit's fan wheel at its maximum speed: static pressure
// and efficiency as quartics of the air flow.
#include <array>
#include <cstddef>

#include "model/CircuitData.h"

namespace qo {

// The quartic with coefficients k[0..4][side] at q.
double FanPolynomial(const std::array<CircuitData::PerSide<double>, 5>& k, std::size_t side, double q);

// Efficiency, as a fraction, of the fan of circuit `side` at the point of
// its curve that the system parabola through (L m3/h, P Pa) meets: the
// flow steps by 16 m3/h up to 1.2 * FanLmax, the first step where the
// parabola, in single precision, reaches the pressure curve, taken to single
// precision, is taken (the step beyond the limit when none does; 0 when the
// limit is negative).
float KPD(const CircuitData& c, std::size_t side, float P, float L);

} // namespace qo
