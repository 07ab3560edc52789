#include "model/FanCurve.h"

#include "numbers/Numbers.h"

namespace qo {

double FanPolynomial(const std::array<CircuitData::PerSide<double>, 5>& k, std::size_t side, double q)
{
    return k[0][side] + k[1][side] * q + k[2][side] * q * q + k[3][side] * q * q * q + k[4][side] * q * q * q * q;
}

float KPD(const CircuitData& c, std::size_t side, float P, float L)
{
    const double r = static_cast<double>(P) / L / L;
    const std::int32_t limit = CLng(1.2 * c.FanLmax[side]);
    std::int32_t q = 0;
    while (q <= limit && r * q * q < FanPolynomial(c.FanKP, side, q)) q += 16;
    return static_cast<float>(FanPolynomial(c.FanKN, side, q) / 100);
}

} // namespace qo
