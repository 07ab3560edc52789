// A compact unit's coil that cannot do its duty at the flows the selection
// tries above the entered one, yet does it at the flow the chosen variant
// runs at: the run succeeds, no element is marked failed, and the coil's
// page shows the load it was worked out to at the flow shown (rho * V * cp
// * dT), the water flow that carries it, the water drop and the Kv of that
// flow and drop (the flow at a drop of 1 bar).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/CompactUnits.h"
#include "core/run/RangePhysics.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "treatment/ElementDefaults.h"

namespace qo {
namespace {
namespace coil_at_the_duty {

struct CoilCase {
    const char* what;
    std::vector<test::PlacedCompact> sections;
    int coil;            // its section code
    float t1, t2;        // the air's inlet and outlet entered on its page, degC (NaN: as it comes)
    const char *flow, *pressure;
    friend void PrintTo(const CoilCase& c, std::ostream* os) { *os << c.what; }
};

// The coil's page: the load, water flow, water drop and Kv it shows.
struct CoilPage {
    std::string load, water, drop, kv;
};

CoilPage PageOf(Model& m, int position, bool heater)
{
    ScriptedPrompt prompt;
    SelectTab(m, prompt, position - 1);
    SelectElement(m, 0);
    const PropWindowState& p = m.view.props;
    if (heater) return {p.Text3.Shown(), p.Label21.Shown(), p.Label15.Shown(), p.Label23.Shown()};
    return {p.Text1.Shown(), p.Label41.Shown(), p.Label40.Shown(), p.Label43.Shown()};
}

class CompactCoilAtTheDuty : public ::testing::TestWithParam<CoilCase> {};

TEST_P(CompactCoilAtTheDuty, SucceedsWithItsLoadShown)
{
    const CoilCase& c = GetParam();
    Model m = test::ShippedCompactUnit(c.sections, c.flow, c.pressure);
    const int position = test::PositionOf(m, c.coil);
    ASSERT_NE(position, 0);
    const std::uint8_t e = m.sections.ElmNo[static_cast<std::size_t>(position)][1];
    ASSERT_NE(e, 0);
    // Its page, as the settings give it, with the air's temperatures entered.
    ScriptedPrompt prompt;
    SlotDefaults(m, prompt, position, 1);
    m.sections.ElmUser[static_cast<std::size_t>(position)][1] = 1;
    if (!std::isnan(c.t1)) m.elements.ElmT1[e] = c.t1;
    m.elements.ElmT2[e] = c.t2;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!") << ::testing::PrintToString(prompt.texts());
    EXPECT_TRUE(prompt.texts().empty()) << ::testing::PrintToString(prompt.texts());
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        EXPECT_EQ(m.sections.SecFlagK[at], 0) << "section " << i;
        for (std::size_t slot = 1; slot <= 2; ++slot)
            EXPECT_EQ(m.elements.CoilFlg[m.sections.ElmNo[at][slot]], 0) << "section " << i << " slot " << slot;
    }

    const bool heater = c.coil == section::kHeater;
    const ElementData& el = m.elements;
    const CoilPage page = PageOf(m, position, heater);
    const double flow = test::range::ShownNumber(m.view.main.Text3[0].Text);
    ASSERT_GT(flow, 0);
    // The load: what the air takes or gives up at the flow shown, its
    // density between the inlet's and the outlet's (a cooler also gives up
    // the moisture it condenses, which only adds to it).
    const auto density = [](double t) { return 101325.0 / 287.05 / (273.15 + t); };
    const double sensible = flow / 3600 * 1.005 * std::fabs(el.ElmT2[e] - el.ElmT1[e]);
    const double load = test::range::ShownNumber(page.load);
    EXPECT_GE(load, 0.98 * sensible * std::min(density(el.ElmT1[e]), density(el.ElmT2[e])) - 0.05) << page.load;
    if (heater) {
        EXPECT_LE(load, 1.02 * sensible * std::max(density(el.ElmT1[e]), density(el.ElmT2[e])) + 0.05) << page.load;
    }
    // The water that carries it, cooled or warmed between its temperatures.
    const double water = test::range::ShownNumber(page.water);
    const double carried = load * 3600 / (4.19 * (heater ? 960 : 998) * std::fabs(el.ElmTw1[e] - el.ElmTw2[e]));
    EXPECT_NEAR(water, carried, 0.03 * carried + 0.01) << page.water;
    // A drop, and the Kv of that flow and drop.
    const double drop = test::range::ShownNumber(page.drop);
    EXPECT_GT(drop, 0) << page.drop;
    EXPECT_NEAR(test::range::ShownNumber(page.kv), water / std::sqrt(drop / 100), 0.02) << page.kv;
}

constexpr int kFilter = section::kFilterEU3, kFan = section::kFan;

// Under the shipped settings the selection works the elements out 10 %
// above the entered flow, where these coils fall short.
INSTANTIATE_TEST_SUITE_P(
    ShortAboveTheEnteredFlow, CompactCoilAtTheDuty,
    ::testing::Values(CoilCase{"heater N1 from -30 to 25 degC, 2500 m3/h at 0 Pa",
                               {{kFilter, 0, 0}, {section::kHeater, 0, 1}, {kFan, 0, 2}},
                               section::kHeater, -30, 25, "2500", "0"},
                      CoilCase{"cooler C1 to 19 degC, 1300 m3/h at 0 Pa",
                               {{kFilter, 0, 0}, {section::kWaterCooler, 0, 1}, {section::kHeater, 0, 2}, {kFan, 0, 3}},
                               section::kWaterCooler, NAN, 19, "1300", "0"}));

} // namespace coil_at_the_duty
} // namespace
} // namespace qo
