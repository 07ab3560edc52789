/*
 * Evaluates a circuit's fan-wheel quartics, and walks the flow in 16 m3/h steps to find the
 * efficiency where the system parabola through the duty point meets the pressure curve.
 */
#include "model/FanCurve.h"

#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"

namespace qo {

double FanPolynomial(const std::array<CircuitData::PerSide<double>, 5>& k, std::size_t side, double q)
{
    return Polynomial(static_cast<int>(k.size()), [&k, side](int power) { return k[static_cast<std::size_t>(power)][side]; }, q);
}

float KPD(const CircuitData& c, std::size_t side, float P, float L)
{
    // The parabola r*q*q passes through (L, P). For example, L = 1000 and P = 100 give r = 0.0001,
    // so the system needs 400 Pa at 2000 m3/h.
    const float r = P / L / L;
    const std::int32_t limit = CLng(c.FanLmax[side] * 1.2);
    std::int32_t q = 0;
    while (q <= limit) {
        const float fan = static_cast<float>(FanPolynomial(c.FanKP, side, q));
        const float system = r * static_cast<float>(q) * static_cast<float>(q);
        if (system >= fan) break;
        q += 16;
    }
    return static_cast<float>(FanPolynomial(c.FanKN, side, q) / 100);
}

} // namespace qo
