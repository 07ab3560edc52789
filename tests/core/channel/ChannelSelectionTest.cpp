#include <gtest/gtest.h>

#include <vector>

#include "channel/ChannelSelection.h"
#include "channel/RaschTeplo.h"
#include "channel/VariantList.h"
#include "channel/VariantSelections.h"
#include "core/channel/DuctSelectionFixture.h"
#include "platform/Prompt.h"
#include "unit/ChannelLine.h"
#include "unit/DropCurves.h"

namespace qo {
namespace {

std::vector<int> Rows(const DuctSearch& s)
{
    std::vector<int> rows;
    for (const auto& v : s.variants) rows.push_back(v.row);
    return rows;
}

// Elements of the line and the rows (each its own size, velocities 1.85,
// 3.47, 4.63, 5.56, 6.94, 11.1, 0.9 m/s) that pass the velocity screens.
struct ScreenCase {
    const char* what;
    std::initializer_list<int> codes, opt0;
    std::vector<int> rows;
};

TEST(DuctSelection, VelocityScreensByTheLinesElements)
{
    using namespace duct;
    const ScreenCase cases[] = {
        {"fan alone", {kFan}, {}, {1, 2, 3, 4, 5, 7}},
        {"cooler", {kCooler, kFan}, {}, {1, 2, 7}},
        {"electric heater", {kHeater, kFan}, {1}, {1, 2, 3, 4}},
        {"water heater", {kHeater, kFan}, {0}, {1, 2, 3, 7}},
        {"recuperator alone", {kRecuperator, kFan}, {}, {1, 7}},
        {"recuperator and electric heater", {kRecuperator, kHeater, kFan}, {0, 1}, {1, 2, 3, 4}},
        {"cooler and water heater", {kCooler, kHeater, kFan}, {0, 0}, {1, 2, 7}},
    };
    for (const ScreenCase& c : cases) {
        test::DuctSeries f(3, 7);
        f.Line(c.codes, c.opt0);
        ScriptedPrompt prompt;
        EXPECT_EQ(Rows(SearchDuctVariants(f.m, prompt)), c.rows) << c.what;
    }
}


// Which candidate rows each family and series examines.
struct RowsCase {
    int family, combo5, catRows;
    bool waterHeater;
    std::vector<int> rows;
};

TEST(DuctSelection, CandidateRowsByFamilyAndSeries)
{
    const RowsCase cases[] = {
        {3, 1, 24, false, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24}}, // never 23
        {3, 0, 24, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {7, 0, 8, false, {1, 2, 3, 4, 5, 6}},
        {7, 0, 8, true, {3, 4, 5, 6}}, // a round line with a water heater never takes rows 1 and 2
        {3, 0, 2, false, {1, 2}},      // the scan stops at the loaded rows
    };
    for (const RowsCase& c : cases) {
        test::DuctSeries f(c.family, c.catRows);
        for (int r = 1; r <= c.catRows; ++r) f.m.series.CatData[static_cast<std::size_t>(r)][7] = 2; // one size: catalogue order
        if (c.family == 7)
            for (int r = 1; r <= c.catRows; ++r) f.m.series.SizeTab[static_cast<std::size_t>(r)] = {400, 0};
        f.m.view.main.Combo5.ListIndex = c.combo5;
        if (c.waterHeater) f.Line({duct::kHeater, duct::kFan}, {0});
        ScriptedPrompt prompt;
        EXPECT_EQ(Rows(SearchDuctVariants(f.m, prompt)), c.rows) << c.family << " " << c.combo5;
    }
}

TEST(DuctSelection, AMonoblockUnitAlwaysKeepsToFiveMetresASecond)
{
    test::DuctSeries f(1, 10);
    // Rows 1-4 are size 6, 5-6 size 7, 7-8 size 8, 9-10 size 9.
    f.m.series.SizeTab[6] = {40, 20};  // 3.47 m/s
    f.m.series.SizeTab[7] = {25, 20};  // 5.56 m/s
    f.m.series.SizeTab[8] = {60, 25};  // 1.85 m/s
    f.m.series.SizeTab[9] = {20, 20};  // 6.94 m/s
    f.Line({10});
    ScriptedPrompt prompt;
    EXPECT_EQ(Rows(SearchDuctVariants(f.m, prompt)), (std::vector<int>{1, 2, 3, 4, 7, 8}));
    EXPECT_EQ(f.m.series.CoilFlag3, 1);
}

// The flow pass: at 1000 m3/h and 10 % either way the duty lies in
// 900..1100 m3/h; a fan of pressure P0 - a L^2 is accepted at the lowest
// flow where it covers the system without exceeding the ceiling.
struct FlowCase {
    float P0, a;
    bool accepted;
};

TEST(DuctSelection, TheDutyLiesInTheFlowWindowUnderTheCeiling)
{
    const FlowCase cases[] = {
        {400, 0, true},         // covers 243 Pa at 900 m3/h
        {240, 0, false},        // never covers the system in the window
        {700, 0, false},        // above the ceiling 1.21 Pf + T at every step
        {1500, 0.001f, true},   // comes under the ceiling (563 Pa) at 968 m3/h
    };
    for (const FlowCase& c : cases) {
        test::DuctSeries f(6, 1);
        f.m.view.settings.Text17 = "200";
        f.m.series.CatPoly[1] = {0, 0, 0, 0, -c.a, 0, c.P0};
        ScriptedPrompt prompt;
        const DuctSearch s = SearchDuctVariants(f.m, prompt);
        EXPECT_EQ(s.variants.size(), c.accepted ? 1u : 0u) << c.P0;
    }
}

// The pressure ceiling of the duct selection: what the system asks at the
// flow's upper deviation (of the entered flow, or of the fan's largest flow
// where that is smaller) with the allowed throttling. A second rectangular
// line of the fan alone at 1000 m3/h against 300 Pa: the system asks
// 300 (L/1000)^2 Pa; the fan gives a flat P0 up to its largest flow.
struct CeilingCase {
    const char* what;
    float P0, Lmax, topSpeed;
    const char *above, *throttling; // Text4, Text17
    bool listed;
};

TEST(DuctSelection, TheCeilingIsTheSystemAtTheUpperDeviationWithTheAllowedThrottling)
{
    const CeilingCase cases[] = {
        {"562 Pa under the ceiling 1.21 x 300 + 200", 562, 2000, 0, "10", "200", true},
        {"564 Pa over it", 564, 2000, 0, "10", "200", false},
        {"631 Pa under the ceiling 1.44 x 300 + 200 of a 20 % deviation", 631, 2000, 0, "20", "200", true},
        {"633 Pa over it", 633, 2000, 0, "20", "200", false},
        {"362 Pa under the ceiling 1.21 x 300 without throttling", 362, 2000, 0, "10", "0", true},
        {"364 Pa over it", 364, 2000, 0, "10", "0", false},
        // Short of the system at its nominal speed, the fan is run faster
        // until it gives 300.1 Pa at 1000 m3/h, which a ceiling of 300 Pa
        // (no upper deviation) passes only with some throttling allowed.
        {"300.1 Pa at a raised speed, 1 Pa of throttling allowed", 200, 2000, 1500, "0", "1", true},
        {"300.1 Pa at a raised speed, none allowed", 200, 2000, 1500, "0", "0", false},
        // A fan of 950 m3/h at most: the ceiling is taken at 1.1 x 950 m3/h,
        // 327.6 Pa, though the flow pass reaches up to 1.1 x 1000 m3/h.
        {"390 Pa under the ceiling at the fan's largest flow + 70", 390, 950, 0, "10", "70", true},
        {"390 Pa over the ceiling at the fan's largest flow + 40", 390, 950, 0, "10", "40", false},
    };
    for (const CeilingCase& c : cases) {
        test::DuctSeries f(6, 1);
        f.Row(1, 1, c.P0, c.Lmax);
        f.m.series.CatData[1][6] = c.topSpeed;
        f.m.view.settings.Text4 = c.above;
        f.m.view.settings.Text17 = c.throttling;
        ScriptedPrompt prompt;
        EXPECT_EQ(SearchDuctVariants(f.m, prompt).variants.size(), c.listed ? 1u : 0u) << c.what;
    }
}

TEST(DuctSelection, ALineOfTheFanAloneHasNoInternalLoss)
{
    test::DuctSeries f(6, 1);
    f.m.circuits.DPint[0] = 0;
    ScriptedPrompt prompt;
    SearchDuctVariants(f.m, prompt);
    EXPECT_EQ(f.m.circuits.DPint[0], 0);
    EXPECT_FLOAT_EQ(f.m.circuits.AirFlow[0] * 3600, 900); // the first step of the window, in m3/s
}

TEST(DuctSelection, ASecondRectangularFanRunsFasterWhenItMissesTheDutyAtItsNominalSpeed)
{
    test::DuctSeries f(6, 3);
    f.m.view.settings.Text17 = "200";
    f.Row(1, 1, 10);                  // too weak at any speed it has
    f.Row(2, 2, 200);                 // 200 Pa: short of 243 Pa at 900 m3/h
    f.m.series.CatData[2][6] = 1500;  // top speed
    f.Row(3, 3, 400);
    ScriptedPrompt prompt;
    const DuctSearch s = SearchDuctVariants(f.m, prompt);
    // 200 (n/1000)^2 >= 300 first at 1225 rpm; rows 2 and 3 are both size 3:
    // the regulated one gives way.
    ASSERT_EQ(s.variants.size(), 2u);
    EXPECT_EQ(s.variants[0].row, 3);
    EXPECT_EQ(s.variants[1].row, 2);
    EXPECT_EQ(s.variants[1].raisedSpeedRpm, 1225);
    EXPECT_EQ(f.m.series.CatInt3[0][2], 1225);
    EXPECT_EQ(DuctVariantLine(f.m, s.variants[1]), "(f)F2");
    // Only the nominal-speed row counts for the smallest throttling: 400 - 243.
    EXPECT_EQ(s.smallestThrottlingPa, 157);
}

TEST(DuctSelection, SizeThreeBeforeSizeFiveAndTheLowerTopSpeedFirst)
{
    test::DuctSeries f(3, 4);
    f.Row(1, 5, 5000);
    f.Row(2, 3, 5000);
    f.Row(3, 4, 5000);
    f.Row(4, 4, 5000);
    f.m.series.CatData[3][6] = 200;
    f.m.series.CatData[4][6] = 100;
    ScriptedPrompt prompt;
    EXPECT_EQ(Rows(SearchDuctVariants(f.m, prompt)), (std::vector<int>{2, 4, 3, 1}));
}

// The prefix of a rectangular line's variant by edition and series.
TEST(DuctSelection, LinesOfTheRectangularLineByEditionAndSeries)
{
    struct Case {
        int edition, combo5;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, "VOV 40-20/F2"}, {0, 1, "JXO 40-20 GIZ F2"}, {1, 1, "JXO 40-20 GIZ F2"},
        {3, 0, "IQ 40-20/F2"},   {3, 1, "SERUBAN 40-20 IQX F2"},
        {4, 0, "DIC 40-20/F2"},  {4, 1, "DIC 40-20/F2"},
        {5, 0, "YB 40-20/F2"},   {5, 1, "YB 40-20/F2"},
    };
    for (const Case& c : cases) {
        test::DuctSeries f(3, 2);
        f.m.view.settings.Combo2 = c.edition;
        f.m.view.main.Combo5.ListIndex = c.combo5;
        EXPECT_EQ(DuctVariantLine(f.m, {2, 0}), c.line) << c.edition << " " << c.combo5;
    }
    for (int family : {1, 6, 7}) {
        test::DuctSeries f(family, 2);
        EXPECT_EQ(DuctVariantLine(f.m, {2, 0}), "F2") << family;
    }
}

TEST(DuctSelection, MoreVariantsThanListSlotsAreNotListed)
{
    test::DuctSeries f(3, 35);
    f.m.view.main.Combo5.ListIndex = 1; // rows 3..35 but 23: 32 variants
    for (int r = 1; r <= 35; ++r) f.m.series.CatData[static_cast<std::size_t>(r)][7] = 2;
    ScriptedPrompt prompt;
    EXPECT_EQ(SearchDuctVariants(f.m, prompt).variants.size(), 32u);
    ChanSelect(f.m, prompt);
    EXPECT_EQ(f.m.series.ListCount, 30);
    // The first variant is shown: the sample series of the program folder is opened for it.
    EXPECT_EQ(f.m.run.CalcOk(), 1);
    EXPECT_EQ(f.m.view.main.List2.ListIndex, 0);
}

TEST(DuctSelection, ACombinedRunWhoseRectangularPassFindsNothingShowsTheRoundVariants)
{
    test::DuctSeries f(3, 1);
    f.m.view.settings.Combo1 = 2; // both duct shapes
    f.m.unit.ChanMode = 2;        // which the run takes (DuctVariant)
    f.Row(1, 2, 100);             // too weak
    // The round pass listed two variants of the sample round series.
    f.m.unit.RoundVarCount = 2;
    f.m.series.ListFan[1] = 4;
    f.m.series.ListFan[2] = 5;
    f.m.view.main.List2.List = {"VIR 200", "VIR 250"};
    ScriptedPrompt prompt;
    ChanSelect(f.m, prompt);
    EXPECT_EQ(f.m.series.ListCount, 2);
    EXPECT_EQ(f.m.view.main.List2.List, (std::vector<std::string>{"VIR 200", "VIR 250"}));
    EXPECT_EQ(f.m.view.main.List2.ListIndex, 0);
    EXPECT_EQ(f.m.run.CalcOk(), 1);
    EXPECT_EQ(f.m.view.main.Label4, "Расчёт выполнен успешно!");
    EXPECT_EQ(f.m.unit.UnitType, 7); // the round variant's family
    EXPECT_TRUE(f.m.view.main.Picture3Chart.shown);
}

TEST(DuctSelection, TheRoundPassOfACombinedRunLeavesTheReportToTheRectangularPass)
{
    test::DuctSeries f(7, 2);
    f.m.view.settings.Combo1 = 2;
    f.m.unit.ChanMode = 2;
    f.m.series.SizeTab[1] = {200, 0};
    f.m.series.SizeTab[2] = {250, 0};
    f.m.view.main.Label4 = "unchanged";
    ScriptedPrompt prompt;
    ChanSelect(f.m, prompt);
    EXPECT_EQ(f.m.unit.RoundVarCount, 2);
    EXPECT_EQ(f.m.view.main.List2.List.size(), 2u);
    EXPECT_EQ(f.m.view.main.List2.ListIndex, -1);
    EXPECT_EQ(f.m.view.main.Label4, "unchanged");
}

TEST(DuctSelection, NoVariantReportsSo)
{
    test::DuctSeries f(6, 2);
    f.Row(1, 1, 10);
    f.Row(2, 2, 10);
    ScriptedPrompt prompt;
    ChanSelect(f.m, prompt);
    EXPECT_EQ(f.m.view.main.List2.List, std::vector<std::string>{"Нет вариантов"});
    EXPECT_FALSE(f.m.view.main.List2.Enabled);
    EXPECT_EQ(f.m.run.CalcOk(), 0);
    EXPECT_EQ(f.m.run.InCalc, 0);
}

TEST(DuctSelection, AMissingDropModelIsReportedOnceForTheSelection)
{
    test::DuctSeries f(3, 2);
    f.m.series.SizeTab[11] = {40, 20};
    f.Row(1, 11, 5000);
    f.Row(2, 11, 5000);
    f.Line({duct::kSilencer, duct::kFan}); // no silencer curve for size 11
    ScriptedPrompt prompt;
    EXPECT_EQ(SearchDuctVariants(f.m, prompt).missingDropModels, 2); // one step for each row
    EXPECT_TRUE(prompt.shown.empty());
    ChanSelect(f.m, prompt);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kNoDropModelText});
}

TEST(ElementFlow, TheDutyFlowGivesWayOnlyToALargerEnteredFlow)
{
    struct Case {
        float dutyM3s, enteredM3h, flowM3s;
    };
    const Case cases[] = {{0.3f, 1000, 0.3f}, {0.25f, 1000, 1000.0f / 3600}, {0.5f, 1800, 0.5f}, {0.0f, 360, 0.1f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ElementAirFlowM3s(c.dutyM3s, c.enteredM3h), c.flowM3s) << c.dutyM3s;
}

} // namespace
} // namespace qo
