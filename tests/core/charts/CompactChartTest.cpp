#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/CompactChart.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// A compact fan: 600 - 0.0002 x^2 Pa at 2950 rpm, a 2700 rpm motor of 0.55 kW,
// efficiency 0.06 x - 1.5e-5 x^2 %; a side asking 1000 m3/h at 150 Pa.
struct CompactChartUnit {
    Model m;
    explicit CompactChartUnit(int side = 0, int fanCode = 13)
    {
        m.unit.UnitType = 8;
        m.run.Set(Verdict::Valid);
        m.run.NetK = RoAir(20);
        m.view.settings.Text18 = "100";
        m.circuits.CurSide = static_cast<std::uint8_t>(side);
        m.series.StreamFans[static_cast<std::size_t>(side)] = {2};
        m.series.CatInt[2][0] = 3; // size 3
        m.series.SizeTab[3] = {60, 30};
        auto& d = m.series.CatData[2];
        d[0] = 2000;
        d[1] = 700;
        d[2] = 2950;
        d[3] = 0.55f;
        d[4] = 1.4f;
        d[6] = 2700;
        m.series.CatPoly[2] = {600, 0, -0.0002, 0, 0, 0, 0};
        m.series.CatPoly2[2] = {0, 0.06, -1.5e-5, 0, 0};
        m.sections.FanPos[static_cast<std::size_t>(side)] = 1;
        m.sections.SecType[1] = static_cast<std::uint8_t>(fanCode);
        m.circuits.AirFlowIn[static_cast<std::size_t>(side)] = 1000;
        m.circuits.FreeP[static_cast<std::size_t>(side)] = 150;
        m.view.main.Text13[static_cast<std::size_t>(side)].Text = "150";
    }
    const FanChartModel& Chart() const { return m.view.props.CompactChart[m.circuits.CurSide]; }
};

TEST(CompactChart, TheRegulatedFrequencyFollowsTheSpeeds)
{
    EXPECT_EQ(RegulatedFrequency(3240, 2700), 60);
    EXPECT_EQ(RegulatedFrequency(2000, 2700), 37); // 37.04 rounded down
    EXPECT_EQ(RegulatedFrequency(2700, 2700), 50);
}

TEST(CompactChart, NothingWithoutValidResults)
{
    CompactChartUnit c;
    c.m.run.Set(Verdict::NotCalculated);
    c.m.view.main.Text3[0].Text = "keep";
    FanDrawJXO(c.m, 1);
    EXPECT_FALSE(c.Chart().shown);
    EXPECT_EQ(c.m.view.main.Text3[0].Text, "keep");
}

// A march to 2^24 m3/h or beyond (or to no number) would never end, since
// x + 1 == x in single precision there: the side gets no chart and no valid
// result instead, and the call returns.
TEST(CompactChart, AMarchSinglePrecisionCannotStepThroughIsNotMarched)
{
    for (float largestFlow : {16777216.0f, std::numeric_limits<float>::infinity()}) {
        CompactChartUnit c;
        c.m.series.CatData[2][0] = largestFlow;
        FanDrawJXO(c.m, 1);
        EXPECT_FALSE(c.Chart().shown);
        EXPECT_EQ(c.m.run.CalcOk(), 0);
        EXPECT_EQ(c.m.series.DutyL, 0);
    }
}

TEST(CompactChart, AnOrdinaryVariantRunsAtTheMotorSpeedWithinTheAllowedThrottling)
{
    for (int side : {0, 1}) {
        CompactChartUnit c(side);
        FanDrawJXO(c.m, 0); // row 0 counts as row 1
        const std::size_t s = static_cast<std::size_t>(side);
        EXPECT_EQ(c.m.view.main.VariantIdx, 0);
        EXPECT_FLOAT_EQ(c.m.circuits.FanN[s], 2700);
        const float q = 2950.0f / 2700;
        // At the running speed: (600 - 0.0002 (q L)^2) / q^2; the surplus over
        // 150 (L/1000)^2 is first within 100 Pa well above the entered flow.
        const float L = c.m.series.DutyL;
        EXPECT_GE(L, 1000);
        const float fan = (600 - 0.0002f * q * L * q * L) / (q * q);
        EXPECT_NEAR(c.m.series.DutyP, fan, 0.01);
        EXPECT_LE(c.m.circuits.ThrP[s], 100);
        EXPECT_GT(c.m.circuits.ThrP[s], 95);
        EXPECT_EQ(c.m.view.main.Text3[s].Text, Format(L, 0));
        EXPECT_FLOAT_EQ(c.m.circuits.FanRes3[s], c.m.series.DutyP);
        // Efficiency in %: N = P L / (E 36000), capped by the motor.
        const float E = 0.06f * q * L - 1.5e-5f * q * L * q * L;
        EXPECT_NEAR(c.m.circuits.FanRes4[s], std::min(c.m.series.DutyP * L / (E * 36000), 0.55f), 1e-4);
        EXPECT_EQ(c.m.view.main.Text7[s].Text, Format(c.m.circuits.FanRes4[s], 2));
        ASSERT_EQ(c.Chart().legend.size(), 2u);
        EXPECT_EQ(c.Chart().legend[0].text, " макс.2950 об/мин.");
        EXPECT_EQ(c.Chart().legend[1].text, " ном.2700 об/мин.");
        EXPECT_TRUE(c.Chart().warning.empty());
        EXPECT_EQ(c.Chart().curves.size(), 3u);
    }
}

// The fan at motor speed against 1000 m3/h at 150 Pa: its first step at or
// above the entered flow (1093 m3/h at 2950 rpm, 1000.4 at 2700) leaves a
// surplus of some 152 Pa over the system. Allowed exactly that, the fan runs
// there, throttled by it; allowed a pascal less, it runs further up its
// curve, where the surplus has fallen within the allowed.
TEST(CompactChart, AFanRunsWhereItsSurplusIsFirstWithinTheAllowedThrottling)
{
    const double q = 2950.0 / 2700;
    const double x = std::ceil(1000 * q);
    const double L = x / q;
    const double surplus = (600 - 0.0002 * x * x) / (q * q) - 150 * (L / 1000) * (L / 1000);
    const int allowed = static_cast<int>(std::lround(surplus));
    ASSERT_EQ(allowed, 152);
    for (const int given : {allowed, allowed - 1}) {
        SCOPED_TRACE(given);
        CompactChartUnit c;
        c.m.view.settings.Text18 = std::to_string(given);
        FanDrawJXO(c.m, 1);
        ASSERT_EQ(c.m.run.CalcOk(), 1);
        EXPECT_LE(c.m.circuits.ThrP[0], given);
        if (given == allowed) {
            EXPECT_NEAR(c.m.series.DutyL, L, 0.01);
            EXPECT_EQ(c.m.circuits.ThrP[0], allowed);
        } else {
            EXPECT_GT(c.m.series.DutyL, L + 0.5);
            EXPECT_EQ(c.m.circuits.ThrP[0], given);
        }
    }
}

// The pressure, Pa, of the test fan's curve (600 - 0.0002 L^2 at 2950 rpm)
// at flow L, m3/h, taken to the regulated top speed of 3240 rpm.
float RegulatedFanPressure(float L)
{
    const float q = 2950.0f / 3240;
    return (600 - 0.0002f * q * L * q * L) / (q * q);
}

TEST(CompactChart, ARegulatedVariantShowsItsFrequencyFromTheSpeeds)
{
    for (int lang : {0, 1}) {
        CompactChartUnit c;
        c.m.unit.LangEng = static_cast<std::uint8_t>(lang);
        c.m.series.CatInt3[0][2] = 3240;
        FanDrawJXO(c.m, 1);
        EXPECT_EQ(c.m.circuits.ThrP[0], 0);
        EXPECT_EQ(c.m.view.main.Text12[0].Text, "0");
        const float L = c.m.series.DutyL;
        const float Pf = RegulatedFanPressure(L);
        const float demand = 150 * (L / 1000) * (L / 1000);
        EXPECT_LE(demand, Pf + 0.01f);
        EXPECT_GE(demand, Pf - 5.01f);
        ASSERT_EQ(c.Chart().legend.size(), 3u);
        EXPECT_EQ(c.Chart().legend[2].text, lang ? " frq.60Hz 3240 rpm" : " част.60Гц 3240 об/мин.");
        EXPECT_EQ(c.Chart().warning, lang ? "Frq regulator is necessary!" : "Необходимо использование внешнего частотного регулирования!");
        for (const auto& line : c.Chart().lines) EXPECT_EQ(line.rfind("Pдор", 0), std::string::npos);
        EXPECT_EQ(c.m.view.props.Picture1FontSize, 5);
    }
}

// A regulated fan whose curve ends (at 500 m3/h) still well above a 150 Pa
// system has no duty point: no valid result and no chart, not a success at
// a duty flow of "0".
TEST(CompactChart, ARegulatedFanWhoseCurveEndsBeforeMeetingTheSystemHasNoDutyPoint)
{
    CompactChartUnit c;
    c.m.series.CatData[2][0] = 500;
    c.m.series.CatInt3[0][2] = 3240;
    c.m.view.main.Text3[0].Text = "keep";
    FanDrawJXO(c.m, 1);
    EXPECT_EQ(c.m.run.CalcOk(), 0);
    EXPECT_FALSE(c.Chart().shown);
    EXPECT_EQ(c.m.view.main.Text3[0].Text, "keep");
    EXPECT_EQ(c.m.view.main.Label4, "Нет вариантов");
}

// A regulated fan that does not meet the system at the entered flow (100
// m3/h against 600 Pa, far below its curve) runs where its curve meets the
// steep system: between two steps of the march (about 109 and 110 m3/h),
// the system climbing some 13 Pa a step, so that no step lies within 5 Pa
// below the fan. The duty lies on the system there, not nowhere.
TEST(CompactChart, ARegulatedFanMeetsASteepSystemBetweenTwoSteps)
{
    CompactChartUnit c;
    c.m.circuits.AirFlowIn[0] = 100;
    c.m.circuits.FreeP[0] = 600;
    c.m.view.main.Text13[0].Text = "600";
    c.m.series.CatInt3[0][2] = 3240;
    FanDrawJXO(c.m, 1);
    ASSERT_EQ(c.m.run.CalcOk(), 1);
    ASSERT_TRUE(c.Chart().shown);
    const float L = c.m.series.DutyL;
    EXPECT_GT(L, 108.7f);
    EXPECT_LT(L, 109.9f);
    const float system = 600 * (L / 100) * (L / 100);
    EXPECT_NEAR(c.m.series.DutyP, system, 0.5);
    EXPECT_NEAR(c.m.series.DutyP, RegulatedFanPressure(L), 1.5);
}

// The throttling is the variant's own: a regulated variant drawn after one at
// the motor speed that needed some shows none.
TEST(CompactChart, ARegulatedVariantAfterAThrottledOneRunsUnthrottled)
{
    CompactChartUnit c;
    FanDrawJXO(c.m, 1);
    ASSERT_GT(c.m.circuits.ThrP[0], 95);
    c.m.series.CatInt3[0][2] = 3240;
    FanDrawJXO(c.m, 1);
    EXPECT_EQ(c.m.circuits.ThrP[0], 0);
    EXPECT_EQ(c.m.view.main.Text12[0].Text, "0");
    EXPECT_NEAR(c.m.series.DutyP, RegulatedFanPressure(c.m.series.DutyL), 0.01);
    EXPECT_EQ(c.m.view.main.Text10[0].Text, Format(c.m.series.DutyP - static_cast<float>(Val(c.m.view.main.Text9[0].Text)), 0));
}

TEST(CompactChart, OtherFanSectionsTakeThePowerCurveAndCodeFiftySevenTheDynamicPressure)
{
    CompactChartUnit power(0, 10);
    power.m.series.CatPoly2[2] = {100, 0.1, 0, 0, 0}; // W
    FanDrawJXO(power.m, 1);
    const float q = 2950.0f / 2700;
    EXPECT_NEAR(power.m.circuits.FanRes4[0], (100 + 0.1f * q * power.m.series.DutyL) / 1000, 1e-5);

    CompactChartUnit dynamic(0, 57);
    FanDrawJXO(dynamic.m, 1);
    const ChartSegment& first = dynamic.Chart().curves[1].segments[1000]; // reference curve at x = 1000
    const float G = 1000 / q / 3600;
    const float v = G / 0.18f;
    EXPECT_NEAR(first.p1, 600 - 0.0002f * 1000 * 1000 - 1.2f * v * v / 2, 0.01);
}

} // namespace
} // namespace qo
