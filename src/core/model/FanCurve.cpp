#include "model/FanCurve.h"

#include "numbers/Numbers.h"

namespace qo {

double Quartic(const std::array<double, 5>& a, double q)
{
    return a[0] + a[1] * q + a[2] * q * q + a[3] * q * q * q + a[4] * q * q * q * q;
}

double FanPolynomial(const std::array<CircuitData::PerSide<double>, 5>& k, std::size_t side, double q)
{
    return Quartic({k[0][side], k[1][side], k[2][side], k[3][side], k[4][side]}, q);
}

float KPD(const CircuitData& c, std::size_t side, float P, float L)
{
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
