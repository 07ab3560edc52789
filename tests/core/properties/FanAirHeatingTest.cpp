// The air heating in the fan ("tнагр") on the properties window's fan page is
// that of the fan the page shows: a compact unit's from its own duty, the
// same whatever unit ran before it; a sectional unit's from the curves of
// the circuit the page shows, whichever circuit was worked on last.
#include <gtest/gtest.h>

#include <string>

#include "core/project/ProjectSteps.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "model/FanCurve.h"
#include "numbers/Numbers.h"
#include "properties/FanPage.h"

namespace qo {
namespace {

// What came before the compact unit in the same start of the program.
enum class Before { FreshStart, TwoTierSectionalRun };

// Fan, water cooler and water heater, 3000 m3/h and 300 Pa, run; its fan page.
std::string CompactFanHeating(Before before)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    ScriptedPrompt prompt;
    StartProg(m);
    if (before == Before::TwoTierSectionalRun) {
        m = test::TwoTierUnit("10000", "300");
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        m.circuits.CurSide = 1; // the exhaust circuit worked on last
    }
    EXPECT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
    test::ComposeCompact(m, {{13, 0, 0}, {10, 0, 1}, {12, 0, 2}}, "3000", "300");
    test::RunAsTheUserDoes(m, prompt);
    EXPECT_EQ(m.run.CalcOk(), 1) << testing::PrintToString(prompt.texts());
    FanData(m, 0);
    // The air takes the power the fan gives it: its pressure rise over the
    // heat capacity of a cubic metre of air (1005 J/(kg K), 1.2 kg/m3).
    EXPECT_EQ(m.view.props.Label54.Shown(), Format(m.circuits.FanRes3[0] / 1005.0 / 1.2, 1));
    return m.view.props.Label54.Shown();
}

TEST(FanAirHeating, ACompactFanHeatsTheAirByItsOwnDuty)
{
    const std::string fresh = CompactFanHeating(Before::FreshStart);
    EXPECT_NE(fresh, "0.0");
    EXPECT_EQ(CompactFanHeating(Before::TwoTierSectionalRun), fresh);
}

TEST(FanAirHeating, ASectionalPageTakesTheCurvesOfItsOwnCircuit)
{
    Model m = test::WizardUnit("10000", "300");
    test::AddExhaustTier(m, "6000", "200");
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    // The exhaust wheel a less efficient one.
    for (auto& k : m.circuits.FanKN) k[1] *= 0.8;
    const CircuitData& c = m.circuits;
    for (std::uint8_t side : {0, 1}) {
        std::string shown[2];
        for (std::uint8_t current : {0, 1}) {
            m.circuits.CurSide = current;
            FanData(m, side);
            shown[current] = m.view.props.Label54.Shown();
        }
        EXPECT_EQ(shown[0], shown[1]) << "side " << int{side};
        const double eta = KPD(c, side, c.FanRes3[side], c.AirFlow[side]);
        EXPECT_GT(eta, 0.3) << "side " << int{side};
        EXPECT_EQ(shown[0], Format(eta * c.FanRes4[side] * 3.6e6 / c.AirFlow[side] / 1005 / 1.2, 1));
    }
}

// Wheels whose curves run on past the flow their march may reach (1.2
// times their largest flow) at a duty against almost no system: the
// efficiency is the curve's at the first step of 16 m3/h past each wheel's
// own limit, whichever circuit was worked on last.
TEST(FanAirHeating, ASectionalPageStopsAtTheLimitOfItsOwnWheel)
{
    Model m = test::WizardUnit("10000", "300");
    test::AddExhaustTier(m, "6000", "200");
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    CircuitData& c = m.circuits;
    c.FanLmax = {10000, 2000};
    for (std::uint8_t side : {0, 1}) {
        c.FanRes3[side] = 1;
        // The curve still gives pressure at the limit: the march cannot meet it before.
        const std::int32_t limit = CLng(1.2 * c.FanLmax[side]);
        ASSERT_GT(FanPolynomial(c.FanKP, side, limit + 16), 10) << "side " << int{side};
        const double q = (limit / 16 + 1) * 16.0;
        const double eta = FanPolynomial(c.FanKN, side, q) / 100;
        ASSERT_GT(eta, 0.05) << "side " << int{side};
        for (std::uint8_t current : {0, 1}) {
            c.CurSide = current;
            FanData(m, side);
            EXPECT_EQ(m.view.props.Label54.Shown(), Format(eta * c.FanRes4[side] * 3.6e6 / c.AirFlow[side] / 1005 / 1.2, 1))
                << "side " << int{side} << " shown while circuit " << int{current} << " is current";
        }
    }
}

} // namespace
} // namespace qo
