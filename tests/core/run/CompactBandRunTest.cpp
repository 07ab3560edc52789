// Compact units run on the sample catalogue with the settings they ship
// with (5 % below and above the entered flow, 100 Pa of throttling) and
// with other bands: every variant a run lists runs, once chosen, at a
// working flow within the compact units' deviations, or, speed-regulated,
// at the entered flow; where none does, the run reports no variants.
#include <gtest/gtest.h>

#include <string>

#include "core/run/CompactUnits.h"
#include "core/run/RangeWalk.h"
#include "core/support/CatalogueAdding.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

using test::PointEnd;
using test::RangePoint;
using test::RangeWalk;

// The settings' band and throttling: Text20 (below), Text19 (above), Text18.
struct Band {
    const char *below, *above, *throttling;
};

constexpr Band kShipped{"5", "5", "100"};

struct BandPoint {
    const char* what;
    RangePoint point;
    bool twoStreams;
    Band band;
};

// The default unit ("F3", "N1", "V1"), with the heat recovery R3 added as
// the user adds it for two streams.
RangeWalk Walk(bool twoStreams, const Band& band)
{
    RangeWalk walk(8, 0, 0);
    SettingsStore& settings = walk.Composed().view.settings;
    settings.Text20 = band.below;
    settings.Text19 = band.above;
    settings.Text18 = band.throttling;
    if (!twoStreams) return walk;
    for (const test::CatalogueEntry& entry : test::OfferedSections(walk.Unit(), CatalogueTreeId::Both))
        if (entry.text.rfind("R3", 0) == 0) {
            EXPECT_TRUE(test::AddAsTheUserDoes(walk.Composed(), entry.tree, entry.key));
        }
    EXPECT_NE(walk.Unit().sections.TwoTier, 0);
    return walk;
}

// Each row of the side's variant table chosen in turn runs inside the band.
void EveryRowRunsInsideTheBand(Model& m, int side)
{
    ScriptedPrompt prompt;
    const int rows = m.sections.Tables.MSFlexGrid3[static_cast<std::size_t>(side)].Rows();
    EXPECT_GE(rows, 2);
    for (int row = 1; row < rows; ++row) {
        PickVariantRow(m, prompt, side, row);
        const std::string name = m.sections.Tables.MSFlexGrid3[static_cast<std::size_t>(side)].At(row, 0);
        ASSERT_EQ(m.run.CalcOk(), 1) << name;
        EXPECT_EQ(test::range::OutsideTheBand(m, static_cast<std::size_t>(side)), "") << name;
    }
}

// The points where a fan at motor speed showed success at 5 to 10 % above
// the entered flow (JXO 40-20 V1.KR200-2 at 437 m3/h for 400, 807 for 750,
// JXO 60-30 V1.KR250-2 at 2111 for 2000, both streams of the two-stream
// unit at 2237 for 2100), the same under a band of 2 % with 20 Pa of
// throttling, and under no band at all, where only speed-regulated fans
// at the entered flow remain.
const BandPoint kPoints[] = {
    {"400 m3/h at 300 Pa", {400, 300}, false, kShipped},
    {"750 m3/h at 200 Pa", {750, 200}, false, kShipped},
    {"2000 m3/h at 300 Pa", {2000, 300}, false, kShipped},
    {"two streams of 2100 m3/h at 300 Pa", {2100, 300}, true, kShipped},
    {"400 m3/h at 300 Pa, a band of 2 %", {400, 300}, false, {"2", "2", "20"}},
    {"2000 m3/h at 300 Pa, no band", {2000, 300}, false, {"0", "0", "0"}},
    // A speed-regulated fan once shown at the chart's first step within 5 Pa
    // of the system, 293 m3/h, below the band's foot of 294.
    {"300 m3/h at 100 Pa, a band of 2 % with 20 Pa", {300, 100}, false, {"2", "2", "20"}},
};

class CompactBandPoints : public ::testing::TestWithParam<BandPoint> {};

// The unit at the point, run (F5); a two-stream unit waits for its supply pick.
Model RunToThePick(const RangeWalk& walk, const RangePoint& p, RunOutcome& outcome)
{
    Model m = walk.Unit();
    for (int side = 0; side < 2; ++side) {
        EnterAirFlow(m, side, std::to_string(p.flow));
        EnterFreePressure(m, side, std::to_string(p.pressure));
    }
    ScriptedPrompt prompt;
    outcome = mnuRun_Click(m, prompt);
    return m;
}

TEST_P(CompactBandPoints, EveryListedVariantRunsInsideTheBand)
{
    const BandPoint& p = GetParam();
    SCOPED_TRACE(p.what);
    const RangeWalk walk = Walk(p.twoStreams, p.band);
    RunOutcome outcome = RunOutcome::Stopped;
    Model m = RunToThePick(walk, p.point, outcome);
    if (!p.twoStreams) {
        ASSERT_EQ(outcome, RunOutcome::Ended);
        EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
        EveryRowRunsInsideTheBand(m, 0);
        return;
    }
    // Each supply the user may pick, and each exhaust listed for it.
    ASSERT_EQ(outcome, RunOutcome::AwaitingSupplyPick);
    const int supplies = m.sections.Tables.MSFlexGrid3[0].Rows();
    EXPECT_GE(supplies, 2);
    for (int supply = 1; supply < supplies; ++supply) {
        SCOPED_TRACE(m.sections.Tables.MSFlexGrid3[0].At(supply, 0));
        Model picked = m;
        ScriptedPrompt prompt;
        ASSERT_EQ(PickVariantRow(picked, prompt, 0, supply), RunOutcome::Ended);
        ASSERT_EQ(picked.run.CalcOk(), 1) << picked.view.main.Label4;
        EXPECT_EQ(test::range::OutsideTheBand(picked, 0), "");
        EveryRowRunsInsideTheBand(picked, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(CompactBand, CompactBandPoints, ::testing::ValuesIn(kPoints));

// With 10 % above the entered flow the fan at motor speed that runs at
// 434 m3/h for 400 lies inside the band and is listed first.
TEST(CompactBand, AWiderBandTakesTheFanAtMotorSpeed)
{
    const RangeWalk walk = Walk(false, {"5", "10", "100"});
    Model after;
    const test::PointRun run = walk.Run({400, 300}, &after);
    ASSERT_EQ(run.end, PointEnd::Success) << run.why;
    EXPECT_EQ(after.sections.Tables.MSFlexGrid3[0].At(1, 0), "JXO 40-20 V1.KR200-2(N)");
    EXPECT_EQ(after.view.main.Text3[0].Text, "434");
    EXPECT_EQ(after.view.main.Text12[0].Text, "100");
    EveryRowRunsInsideTheBand(after, 0);
}

// JXO 60-30 V1.KR280-4(R) at 300 m3/h and 100 Pa meets the system at the
// entered flow (98.8 Pa against 98.6 at 997 rpm): it runs there, not at
// the chart's first step within 5 Pa of the system (293 m3/h), which lies
// below a band of 2 %.
TEST(CompactBand, ARegulatedFanRunsAtTheEnteredFlowWhereItMeetsTheSystem)
{
    const RangeWalk walk = Walk(false, {"2", "2", "20"});
    Model m = walk.Unit();
    EnterAirFlow(m, 0, "300");
    EnterFreePressure(m, 0, "100");
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    const GridContents& table = m.sections.Tables.MSFlexGrid3[0];
    int row = 0;
    for (int r = 1; r < table.Rows(); ++r)
        if (table.At(r, 0) == "JXO 60-30 V1.KR280-4(R)") row = r;
    ASSERT_NE(row, 0);
    PickVariantRow(m, prompt, 0, row);
    ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
    EXPECT_EQ(m.view.main.Text3[0].Text, "300");
    EXPECT_EQ(m.view.props.CompactChart[0].dutyFlow, 300);
    // The fan's pressure there is what the system asks, within 5 Pa: the
    // free pressure entered and the loss shown to the pascal.
    const double asked = 100 + test::range::ShownNumber(m.view.main.Text9[0].Text);
    EXPECT_GE(m.view.props.CompactChart[0].dutyPressure, asked - 0.5);
    EXPECT_LE(m.view.props.CompactChart[0].dutyPressure, asked + 5.5);
}

// The default unit with an electric heater E1 added as the user adds it:
// at the working flow the choice first takes (the entered flow with the duct
// lines' deviation) the heater takes a larger stage than at the entered
// flow, whose drop kept the regulated fan from meeting the system there. Its
// stage decided again at the flow the fan runs at, the fan runs at the
// entered flow.
TEST(CompactBand, ARegulatedFanRunsAtTheEnteredFlowWithTheHeaterStageOfThatFlow)
{
    RangeWalk walk = Walk(false, kShipped);
    bool added = false;
    for (const test::CatalogueEntry& entry : test::OfferedSections(walk.Unit(), CatalogueTreeId::Lower))
        if (!added && entry.text.rfind("E1", 0) == 0) added = test::AddAsTheUserDoes(walk.Composed(), entry.tree, entry.key);
    ASSERT_TRUE(added);
    int regulated = 0;
    for (const int flow : {440, 450, 460}) {
        for (const int pressure : {150, 200, 300, 540}) {
            SCOPED_TRACE(std::to_string(flow) + " m3/h at " + std::to_string(pressure) + " Pa");
            Model after;
            const test::PointRun run = walk.Run({flow, pressure}, &after);
            ASSERT_EQ(run.end, PointEnd::Success) << run.why;
            regulated += after.sections.Tables.MSFlexGrid3[0].At(1, 0).find("(R)") != std::string::npos;
            EveryRowRunsInsideTheBand(after, 0);
        }
    }
    EXPECT_GT(regulated, 0);
}

// Units of other fan sections (F3, N1 and the fan section), where the fan
// once ran outside the band because its heater's rows, decided at the flow
// it runs at, changed the unit's drops after the variant was listed: every
// variant listed runs inside the band, and a unit none of whose fans does
// (a GIZ section has no speed-regulated variant) reports no variants.
struct ComposedPoint {
    const char* what;
    int fanCode, flow, pressure;
    bool listed;
};

TEST(CompactBand, UnitsOfOtherFanSectionsListOnlyVariantsInsideTheBand)
{
    const ComposedPoint points[] = {
        {"V2 at 2000 m3/h against no free pressure (a regulated fan once at 2113)", 14, 2000, 0, true},
        {"A at 2700 m3/h and 100 Pa (A.3.KR280-2 once at 2931)", 1, 2700, 100, true},
        {"GIZ at 2200 m3/h and 200 Pa (GIZ.PF250-2 once at 2075)", 57, 2200, 200, false},
        {"GIZ at 2000 m3/h and 100 Pa (GIZ.PF250-2 once at 2121)", 57, 2000, 100, false},
    };
    for (const ComposedPoint& p : points) {
        SCOPED_TRACE(p.what);
        Model m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {p.fanCode, 0, 2}}, std::to_string(p.flow), std::to_string(p.pressure));
        m.view.settings.Text20 = kShipped.below;
        m.view.settings.Text19 = kShipped.above;
        m.view.settings.Text18 = kShipped.throttling;
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        if (!p.listed) {
            EXPECT_EQ(m.view.main.Label4, "Нет вариантов");
            EXPECT_EQ(m.run.CalcOk(), 0);
            EXPECT_EQ(m.sections.Tables.MSFlexGrid3[0].Rows(), 1);
            continue;
        }
        EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
        EveryRowRunsInsideTheBand(m, 0);
    }
}

// The GIZ unit at 2000 m3/h and 100 Pa with 10 % allowed above: its fan at
// motor speed runs at 2121 m3/h, inside the band.
TEST(CompactBand, AWiderBandTakesTheGizFanAtMotorSpeed)
{
    Model m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {57, 0, 2}}, "2000", "100");
    m.view.settings.Text20 = "5";
    m.view.settings.Text19 = "10";
    m.view.settings.Text18 = "100";
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
    EXPECT_EQ(m.sections.Tables.MSFlexGrid3[0].At(1, 0), "JXO 60-30 GIZ.PF250-2(N)");
    EveryRowRunsInsideTheBand(m, 0);
}

} // namespace
} // namespace qo
