// Every family with a fan chart runs its default unit from the sample
// catalogue to several variants and the first one's plausible chart: a duty point near the entered flow, the
// result fields filled and the throttling within the allowed limit.
#include <gtest/gtest.h>

#include "charts/FanChartPainter.h"
#include "core/charts/ChartPlotArea.h"
#include "core/shell/LoaderFixture.h"
#include "numbers/Numbers.h"
#include "inputs/MainInputs.h"
#include "run/RunDriver.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

struct SampleCase {
    int entry;
    int ductShape;
    int unitType;
};

class SampleCharts : public test::LoaderTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SampleCharts, ShowTheDefaultUnitsChart)
{
    const SampleCase c = GetParam();
    m.view.settings.Combo1 = c.ductShape;
    for (int edition : {0, 3, 4, 5}) {
        m.view.settings.Combo2 = edition;
        ASSERT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Ok);
        ASSERT_EQ(m.unit.UnitType, c.unitType);
        // Opening the family shows no result; the run lists and charts a model.
        EXPECT_EQ(m.run.CalcOk(), 0);
        mnuRun_Click(m, prompt);
        EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
        EXPECT_EQ(m.run.CalcOk(), 1);
        const FanChartModel& chart = m.view.main.Picture3Chart;
        EXPECT_TRUE(chart.shown);
        EXPECT_EQ(m.view.main.Picture3BackColor, QbColor::White);
        EXPECT_FALSE(chart.curves.empty() || chart.curves.back().segments.empty());
        // Painted, its curves keep to the plot area and its axis captions
        // stand outside it.
        RecordingCanvas painted(640, 480);
        PaintFanChart(painted, chart);
        EXPECT_EQ(test::PlottedOutside(painted, chart), std::vector<std::string>{}) << edition;
        EXPECT_EQ(test::CaptionsOutOfPlace(painted, chart), std::vector<std::string>{}) << edition;
        EXPECT_FALSE(m.view.main.List2.List[0].empty());
        EXPECT_GE(m.view.main.List2.List.size(), 3u) << edition; // several fan sizes fit
        EXPECT_EQ(m.view.main.List2.ListIndex, 0);
        const float flow = m.series.DutyL * 3600;
        EXPECT_GT(flow, 800) << edition;
        EXPECT_LT(flow, 1600) << edition;
        EXPECT_GT(m.series.DutyP, 100) << edition;
        EXPECT_GE(m.circuits.ThrP[0], 0);
        EXPECT_LE(m.circuits.ThrP[0], 250);
        // The working flow shown is the duty point's; the element calculation
        // of a listing works at the entered flow when the duty point lies below.
        EXPECT_LE(Val(m.view.main.Text3[0].Text), flow + 0.5) << edition;
        EXPECT_GT(Val(m.view.main.Text3[0].Text), 800) << edition;
        EXPECT_FALSE(m.view.main.Text2[0].Text.empty());
        EXPECT_FALSE(m.view.main.Text10[0].Text.empty());
        const float velocity = static_cast<float>(Val(m.view.main.Text6[0].Text));
        EXPECT_GT(velocity, 0.5f) << edition;
        EXPECT_LT(velocity, 12) << edition;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SampleCharts,
                         ::testing::Values(SampleCase{1, 0, 1}, SampleCase{2, 0, 2}, SampleCase{3, 0, 3}, SampleCase{4, 0, 4},
                                           SampleCase{6, 0, 6}, SampleCase{7, 1, 7}),
                         [](const auto& info) { return "family" + std::to_string(info.param.unitType); });

// The sample roof fan DY 6 and mini supply unit COQ 6 take their fan curves
// from records 21 and 25, beyond the 19 size rows: a run lists and charts them.
class HighCurveRecords : public test::LoaderTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(HighCurveRecords, AreListedAndCharted)
{
    const auto [family, model] = GetParam();
    ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
    // Flows the smaller models of the series cannot serve.
    EnterAirFlow(m, 0, family == 4 ? "6000" : "2400");
    EnterFreePressure(m, 0, family == 4 ? "350" : "150");
    mnuRun_Click(m, prompt);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
    ASSERT_FALSE(m.view.main.List2.List.empty());
    EXPECT_EQ(m.view.main.List2.List[0], model);
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_TRUE(m.view.main.Picture3Chart.shown);
    EXPECT_GT(m.series.DutyP, 100);
}

INSTANTIATE_TEST_SUITE_P(Families, HighCurveRecords,
                         ::testing::Values(std::pair{4, "DY 6"}, std::pair{2, "COQ 6"}),
                         [](const auto& info) { return "family" + std::to_string(info.param.first); });

} // namespace
} // namespace qo
