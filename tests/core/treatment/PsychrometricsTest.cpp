#include "treatment/Psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "treatment/CalcError.h"

namespace qo {
namespace {

// Relative tolerance of a single-precision result of a formula evaluated in
// double: the narrowing to single alone moves it by up to 6e-8, so 1e-6
// leaves room for the argument narrowing and nothing else.
constexpr double kSingle = 1e-6;

void ExpectRel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

struct SaturationCase {
    float t;          // degC
    double formula;   // Pa, the fit worked out in double precision
    double reference; // Pa, saturation pressure of the physical tables (0: none)
};

// Over ice from -50 to 0 inclusive, over water above 0. The fits stay within
// 0.7 % of the physical tables over their range (the largest gap at -50),
// checked with 1 %: a wrong branch or constant misses by far more.
TEST(Psychrometrics, SaturationPressureBelowAndAboveZero)
{
    const SaturationCase cases[] = {
        {-50, 3.911030541916094, 3.935},  {-20, 103.116206808223, 103.26}, {-10, 259.6636067668372, 259.9},
        {0, 610.7942427833079, 611.2},    {0.001F, 608.8740846868669, 0},  {0.5F, 631.4219967946492, 0},
        {10, 1226.457542007002, 1228.1},  {20, 2338.0829353370973, 2339.3}, {35, 5624.820063884488, 5628.1},
        {100, 101503.06878858707, 101418},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectRel(P_Diagrama(c.t), c.formula, kSingle);
        if (c.reference > 0) ExpectRel(P_Diagrama(c.t), c.reference, 1e-2);
    }
}

TEST(Psychrometrics, SaturationPressureOutsideRangeIsZero)
{
    EXPECT_EQ(P_Diagrama(-50.01F), 0);
    EXPECT_EQ(P_Diagrama(100.01F), 0);
    // The two fits do not meet at 0: ice at 0, water just above.
    EXPECT_GT(P_Diagrama(0), P_Diagrama(0.001F));
}

TEST(Psychrometrics, MoistureContentAndEnthalpy)
{
    const float ps20 = P_Diagrama(20);
    // 1000 * 0.6222 * pv / (100000 - pv) with pv = phi / 100 * Ps.
    ExpectRel(d_Diagrama(ps20, 50), 7.359815304689345, kSingle);
    ExpectRel(d_Diagrama(P_Diagrama(35), 100), 37.083511216804986, kSingle);
    EXPECT_EQ(d_Diagrama(ps20, 0), 0);
    // (2501 + 1.86 t) d / 1000 + 1.01 t
    ExpectRel(I_Diagrama(d_Diagrama(ps20, 50), 20), 38.88068320636249, kSingle);
    ExpectRel(I_Diagrama(1.2951920830244807F, -10), -6.884815173100028, kSingle);
    EXPECT_FLOAT_EQ(I_Diagrama(0, 10), 10.1F);
}

TEST(Psychrometrics, HumidityFromMoistureInvertsMoistureContent)
{
    for (int phi : {1, 20, 45, 50, 80, 100}) {
        SCOPED_TRACE(phi);
        const float ps = P_Diagrama(20);
        EXPECT_EQ(RhFromMoisture(d_Diagrama(ps, static_cast<std::uint8_t>(phi)), ps), phi);
    }
    // Moisture of -26 degC air at 45 % warmed to 20 degC: 1.0998 %, to the whole per cent.
    EXPECT_EQ(RhFromMoisture(d_Diagrama(P_Diagrama(-26), 45), P_Diagrama(20)), 1);
    EXPECT_THROW(RhFromMoisture(3, 0), CalcError);
    EXPECT_THROW(RhFromMoisture(0, 2000), CalcError);
}

TEST(Psychrometrics, SensibleHeatTakesDensityAtFirstTemperature)
{
    // 353 / 293.16 * 10000 / 3600 * 1.005 * 20 = 67.23 kW; swapped, the density at 0 degC.
    ExpectRel(QRaschet(10000.0F / 3600, 20, 0), 67.23006776731705, kSingle);
    ExpectRel(QRaschet(10000.0F / 3600, 0, 20), -72.15246253721871, kSingle);
}

TEST(Psychrometrics, HeatFromEnthalpiesIgnoresFourthArgument)
{
    // 353 / 289.16 * 10000 / 3600 * (60 - 40) = 67.82 kW, density at the fifth argument.
    for (float t0 : {-40.0F, 0.0F, 16.0F, 99.0F}) ExpectRel(QRaschetI(10000.0F / 3600, 60, 40, t0, 16), 67.82096801463241, kSingle);
}

TEST(Psychrometrics, WaterFlow)
{
    // 50 kW * 3600 / 972 / 4.19 / 25 K = 1.768 m3/h
    ExpectRel(GRaschet(50, 95, 70, 972), 1.7678776628657296, kSingle);
    EXPECT_EQ(GRaschet(50, 70, 70, 972), 0);
    EXPECT_EQ(GRaschet(50, 95, 70, 0), 0);
    EXPECT_LT(GRaschet(50, 70, 95, 972), 0);
}

TEST(Psychrometrics, Interpolation)
{
    struct Case {
        float y1, y2, x1, x2, x, expected;
    };
    const Case cases[] = {
        {5, 5, 1, 2, 7, 5},        // equal values
        {3, 4, 1, 1, 9, 4},        // equal abscissas: the second value
        {0, 10, 0, 10, 15, 15},    // extrapolated beyond the second point
        {0, 10, 0, 10, -5, -5},    // and before the first
        {48, 52, 20, -60, -26, 50.3F}, // between points given in falling order
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Interpol(c.y1, c.y2, c.x1, c.x2, c.x), c.expected);
}

TEST(Psychrometrics, CoolerCapacityCorrection)
{
    const float L = 10000.0F / 3600;
    const float sensible = static_cast<float>(QRaschet(L, 28, 16));
    // 0.9 Qn above the sensible heat by the smallest step: 0.9 Qn.
    const float qAbove = std::nextafter(sensible, 1e9F) / 0.9F;
    EXPECT_FLOAT_EQ(Qcor(L, 28, 16, 65.12F), static_cast<float>(0.9 * 65.12F));
    EXPECT_FLOAT_EQ(Qcor(L, 28, 16, 40), 40); // 36 < 39.3
    EXPECT_FLOAT_EQ(Qcor(L, 28, 16, qAbove), static_cast<float>(0.9 * qAbove));
    // At equality Qn is kept: Qn chosen so that 0.9 Qn narrows to the sensible heat.
    for (float qn = sensible / 0.9F * 0.99999F; qn < sensible / 0.9F * 1.00001F; qn = std::nextafter(qn, 1e9F)) {
        if (static_cast<float>(0.9 * qn) == sensible) {
            EXPECT_EQ(Qcor(L, 28, 16, qn), qn);
            return;
        }
    }
    FAIL() << "no capacity whose 0.9 share equals the sensible heat";
}

} // namespace
} // namespace qo
