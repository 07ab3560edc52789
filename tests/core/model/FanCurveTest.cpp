#include <gtest/gtest.h>

#include <cstdint>

#include "model/FanCurve.h"
#include "model/Model.h"

namespace qo {
namespace {

TEST(FanPolynomial, LowestPowerFirst)
{
    std::array<CircuitData::PerSide<double>, 5> k{};
    for (std::size_t power = 0; power < 5; ++power) k[power][1] = static_cast<double>(power + 1);
    EXPECT_DOUBLE_EQ(FanPolynomial(k, 1, 2), 1 + 2 * 2 + 3 * 4 + 4 * 8 + 5 * 16);
    EXPECT_DOUBLE_EQ(FanPolynomial(k, 0, 1e6), 0);
    k[0][0] = 7;
    EXPECT_DOUBLE_EQ(FanPolynomial(k, 0, 1e6), 7);
}

// Circuit 0 with the pressure curve p(q) = p0 + p2 q^2 and the efficiency
// c0 + c1 q per cent.
Model FanOf(double p0, double p2, double c0, double c1, std::int32_t Lmax)
{
    Model m;
    m.circuits.FanKP[0][0] = p0;
    m.circuits.FanKP[2][0] = p2;
    m.circuits.FanKN[0][0] = c0;
    m.circuits.FanKN[1][0] = c1;
    m.circuits.FanLmax[0] = Lmax;
    return m;
}

TEST(KPD, MeetsTheSystemParabolaInStepsOfSixteen)
{
    struct Case {
        const char* what;
        double p0, p2;
        std::int32_t Lmax;
        float p, L, efficiency;
    };
    const Case cases[] = {
        // r = 0.0005: at 816 the system is still below 1000 - 0.001 q^2, at 832 it is not.
        {"the worked example", 1000, -0.001, 2000, 500, 1000, 0.932f},
        // A point far below the curve: the first multiple of 16 above 1.2 * 1000.
        {"below the curve up to the limit", 1000, 0, 1000, 1, 1000, 1.316f},
        // A curve not above 0 at q = 0 stops there: c0 / 100.
        {"no pressure at zero flow", 0, -0.001, 2000, 500, 1000, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Model m = FanOf(c.p0, c.p2, 10, 0.1, c.Lmax);
        EXPECT_FLOAT_EQ(KPD(m.circuits, 0, c.p, c.L), c.efficiency);
    }
}

TEST(KPD, ReadsTheGivenCircuit)
{
    const Model m = FanOf(1000, -0.001, 10, 0.1, 2000);
    EXPECT_FLOAT_EQ(KPD(m.circuits, 1, 500, 1000), 0.0f); // circuit 1 has no fan data
}

} // namespace
} // namespace qo
