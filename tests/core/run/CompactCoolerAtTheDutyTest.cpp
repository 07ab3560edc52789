// A compact unit's water cooler that can do its duty at the flow the chosen
// variant runs at ends the run as worked out there, whatever flows the
// selection tried before: the run succeeds, no element is marked failed,
// and the cooler's page shows the capacity the air gives up (rho * V * cp *
// dT and the moisture it condenses) and the water flow that carries it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/run/CompactUnits.h"
#include "core/run/RangePhysics.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"

namespace qo {
namespace {
namespace cooler_duty {

constexpr double kHeatOfAir = 1.006;    // kJ/(kg K)
constexpr double kHeatOfVapour = 2501;  // kJ/kg
constexpr double kHeatOfWater = 4.19;   // kJ/(kg K)
constexpr double kWaterDensity = 998;   // kg/m3
constexpr double kAtmosphere = 101.325; // kPa

// Saturation pressure of water vapour at t degC, kPa (Magnus).
double Saturation(double t) { return 0.6112 * std::exp(17.62 * t / (243.12 + t)); }

// Moisture content of air at t degC and relative humidity rh %, kg/kg.
double Moisture(double t, double rh)
{
    const double p = rh / 100 * Saturation(t);
    return 0.622 * p / (kAtmosphere - p);
}

// A cassette filter, the water cooler (as it comes: 28.5 to 20 degC), a
// water heater and the fan, under the band and throttling the program ships
// with.
Model CoolerUnit(int flow)
{
    Model m = test::CompactUnit({{3, 0, 0}, {section::kWaterCooler, 0, 1}, {section::kHeater, 0, 2}, {13, 0, 3}},
                                std::to_string(flow), "300");
    m.view.settings.Text20 = "5";
    m.view.settings.Text19 = "5";
    m.view.settings.Text18 = "100";
    return m;
}

class CompactCoolerAtTheDuty : public ::testing::TestWithParam<int> {};

TEST_P(CompactCoolerAtTheDuty, TheCoolerIsWorkedOutAtTheFlowShown)
{
    Model m = CoolerUnit(GetParam());
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!") << ::testing::PrintToString(prompt.texts());
    EXPECT_TRUE(prompt.texts().empty()) << ::testing::PrintToString(prompt.texts());
    for (int i = 1; i <= m.sections.NSec; ++i) {
        EXPECT_EQ(m.sections.SecFlagK[static_cast<std::size_t>(i)], 0) << "section " << i;
        for (int slot = 1; slot <= 2; ++slot)
            EXPECT_EQ(m.elements.CoilFlg[m.sections.ElmNo[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)]], 0)
                << "section " << i << " slot " << slot;
    }

    // The air gives up its sensible heat and at most the moisture a coil on
    // the cooler's inlet water can condense from it.
    const std::uint8_t e = m.sections.ElmNo[2][1];
    const ElementData& el = m.elements;
    EXPECT_EQ(el.ElmT1[e], 28.5f);
    EXPECT_EQ(el.ElmT2[e], 20);
    const double flow = test::range::ShownNumber(m.view.main.Text3[0].Text);
    ASSERT_GT(flow, 0);
    const double air = 1.2 * flow / 3600; // kg/s
    const double sensible = air * kHeatOfAir * (el.ElmT1[e] - el.ElmT2[e]);
    const double latent = air * kHeatOfVapour * (Moisture(el.ElmT1[e], el.ElmRH1[e]) - Moisture(el.ElmTw1[e], 100));
    const double Q = el.CoilQ[e];
    EXPECT_GE(Q, 0.95 * sensible);
    EXPECT_LE(Q, sensible + latent);
    const double water = Q * 3600 / (kWaterDensity * kHeatOfWater * (el.ElmTw2[e] - el.ElmTw1[e]));
    EXPECT_NEAR(el.CoilGw[e], water, 0.02 * water + 0.01);

    // Its page shows them.
    SelectTab(m, prompt, 1);
    SelectElement(m, 0);
    EXPECT_EQ(m.view.props.Text1.Shown(), SingleText(m.elements.CoilQ[e]));
    EXPECT_EQ(m.view.props.Label41.Shown(), SingleText(m.elements.CoilGw[e]));
    EXPECT_NE(m.view.props.Label41.Shown(), "");
}

INSTANTIATE_TEST_SUITE_P(CoolerFlows, CompactCoolerAtTheDuty, ::testing::Values(800, 1000, 1500));

} // namespace cooler_duty
} // namespace
} // namespace qo
