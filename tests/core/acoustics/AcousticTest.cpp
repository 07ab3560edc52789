/*
 * Tests the acoustic calculation and the acoustic menu command against a synthetic series that
 * MakeModel builds, where every level can be worked out by hand. Parameterised cases check the
 * 1000 Hz band of each row for different section lines, and the single tests cover the totals, the
 * second line's 63 Hz band, the round line, the silencer floor, the casings, monoblock fan seven,
 * out-of-range fan rows, speed regulation and when the command shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "acoustics/Acoustic.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

// A fixture series: every sound row has the abscissas 100 and 300 Pa and at
// them the levels base and base + 10 in every band (inlet 70, outlet 80,
// surroundings 60), so at 200 Pa a band reads base + 5. A silencer of duct
// size row k takes k dB in every band; catalogue row 1 is duct size 4.
struct Line {
    // The default is a rectangular line holding one fan, so MakeModel({}) gives the FanAlone line.
    UnitFamily family = UnitFamily::RectangularLine;
    std::vector<int> codes{duct::kFan};
    // Positions past the end of this vector keep option 0.
    std::vector<int> option0{}; // ElmOpt(i, 0) by position
};

// Builds a model whose run is already Valid, so AcousticCalc needs nothing beyond it; sections are
// numbered from 1, so codes[0] becomes SecType[1].
Model MakeModel(const Line& line)
{
    Model m;
    m.unit.UnitType = static_cast<std::uint8_t>(line.family);
    m.run.Set(Verdict::Valid);
    for (int r = 1; r <= 23; ++r) {
        m.series.CatSndFilled[static_cast<std::size_t>(r)] = 0x3F; // positions 1..6
        // Positions 0, 2 and 4 together with upper fill entries 1 to 6: inlet in 1 and 2, outlet
        // in 3 and 4, surroundings in 5 and 6, the lower abscissa first.
        for (int pos : {0, 2, 4}) {
            const float base = pos == 0 ? 70.0f : pos == 2 ? 80.0f : 60.0f;
            for (int upper = 0; upper < 2; ++upper) {
                auto& entry = m.series.CatSnd[static_cast<std::size_t>(r)][static_cast<std::size_t>(pos + upper + 1)];
                entry[1] = upper ? 300.0f : 100.0f;
                // Entry 1 holds the abscissa and entries 2 to 11 hold the ten band values.
                for (int j = 1; j <= 10; ++j) entry[static_cast<std::size_t>(j + 1)] = base + 10.0f * upper;
            }
        }
    }
    // Rows 1 to 11 give duct size k a loss of k dB; row 12's 100 dB feeds
    // SilencersStopAtSixDecibels.
    for (int row = 1; row <= 11; ++row)
        for (int b = 1; b <= 8; ++b) m.series.CatSGa[static_cast<std::size_t>(row)][static_cast<std::size_t>(b)] = static_cast<float>(row);
    for (int b = 1; b <= 8; ++b) m.series.CatSGa[12][static_cast<std::size_t>(b)] = 100;
    m.series.CatData[1][7] = 4;
    // This is the catalogue speed that SpeedRegulatedVariantShiftsEveryLevel raises over; when it
    // is 0 there is no shift.
    m.series.CatData[1][2] = 1000;
    m.series.ListFan[1] = 1;
    m.view.main.List2.List = {"VOV-40-20"};
    m.view.main.List2.ListIndex = 0;
    // The 200 Pa here lies midway between 100 and 300 Pa, which gives base + 5: inlet 75, outlet
    // 85, surroundings 65.
    m.view.main.Text2[0].Text = "200";
    m.view.main.Text3[0].Text = "0"; // a monoblock's abscissa adds the velocity pressure of this flow
    m.sections.NSec = static_cast<std::uint8_t>(line.codes.size());
    for (std::size_t i = 0; i < line.codes.size(); ++i) {
        m.sections.SecType[i + 1] = static_cast<std::uint8_t>(line.codes[i]);
        if (i < line.option0.size()) m.elements.ElmOpt[i + 1][0] = static_cast<std::uint8_t>(line.option0[i]);
    }
    return m;
}

// These are indices into a level row: 1 and 2 hold the A-weighted and unweighted totals, and 3 to
// 10 hold the eight bands from 63 Hz up.
constexpr int k1000Hz = 7, k63Hz = 3;

struct LevelCase {
    const char* name;
    Line line;
    bool exhaustFan;
    float inlet, outlet; // 1000 Hz band
    // The default 65 is the surroundings base of 60 plus 5 at 200 Pa.
    float surroundings = 65;
};

// This gives gtest the case's name instead of a byte dump in failure messages.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class AcousticLevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AcousticLevelsTest, BandLevelsFollowTheLine)
{
    const LevelCase& c = GetParam();
    Model m = MakeModel(c.line);
    m.unit.ChanSize = 3;
    m.view.vov.Check6 = c.exhaustFan ? 1 : 0;
    const auto a = AcousticCalc(m);
    ASSERT_TRUE(a.has_value());
    // Round lines leave inletShown false, so their inlet expectation of 0 is never checked here.
    if (a->inletShown) {
        EXPECT_FLOAT_EQ(a->rows->inlet[k1000Hz], c.inlet);
    }
    EXPECT_FLOAT_EQ(a->rows->outlet[k1000Hz], c.outlet);
    EXPECT_FLOAT_EQ(a->rows->surroundings[k1000Hz], c.surroundings);
}

using duct::kDamper, duct::kFan, duct::kFilter, duct::kSilencer, duct::kFan6;

// Each expected value is the fixture's 75 or 85 less what the line's elements take, for example
// SilencerBefore: 75 - 4 dB from a duct-size-4 silencer = 71.
INSTANTIATE_TEST_SUITE_P(
    Lines, AcousticLevelsTest,
    ::testing::Values(
        LevelCase{"FanAlone", {}, false, 75, 85},
        LevelCase{"SilencerBefore", {UnitFamily::RectangularLine, {kSilencer, kFan}}, false, 71, 85},
        LevelCase{"TwoSilencersAfter", {UnitFamily::RectangularLine, {kFan, kSilencer, kSilencer}}, false, 75, 78.6f},
        LevelCase{"ThirdSilencerAddsNothing", {UnitFamily::RectangularLine, {kFan, kSilencer, kSilencer, kSilencer}}, false, 75, 78.6f},
        LevelCase{"ElementsBothSides", {UnitFamily::RectangularLine, {kDamper, kFan, kFilter}}, false, 72, 82},
        LevelCase{"ExhaustFanMirrors", {UnitFamily::RectangularLine, {kSilencer, kFan}}, true, 75, 81},
        LevelCase{"ExhaustFanElements", {UnitFamily::RectangularLine, {kDamper, kDamper, kFan}}, true, 75, 82},
        LevelCase{"SecondLine", {UnitFamily::SecondRectangularLine, {kDamper, kFan6, kDamper}}, false, 72, 82},
        LevelCase{"RoundSilencersByKind", {UnitFamily::RoundLine, {kSilencer, kFan, kSilencer, kSilencer}, {1, 0, 1, 2}}, false, 0, 74},
        LevelCase{"RoundElementBefore", {UnitFamily::RoundLine, {kDamper, kFan}}, false, 0, 85},
        LevelCase{"MonoblockNoInletElementLoss", {UnitFamily::Monoblock, {kDamper, duct::kMonoblock}}, false, 72, 85, 60}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// The expected totals are whole numbers: 84.03 reads as 84, outlet 85 + 9.03 reads as 94, and the
// A-weighted surroundings 65 + 6.99 = 71.99 reads as 72.
TEST(Acoustic, TotalsSumTheBandsWithAndWithoutTheAWeighting)
{
    Model m = MakeModel({});
    const auto a = AcousticCalc(m);
    ASSERT_TRUE(a.has_value());
    // Eight bands of 75 dB: 75 + 10 lg 8 = 84.03; A-weighted 75 + 6.99.
    EXPECT_FLOAT_EQ(a->rows->inlet[2], 84);
    EXPECT_FLOAT_EQ(a->rows->inlet[1], 82);
    EXPECT_FLOAT_EQ(a->rows->outlet[2], 94);
    EXPECT_FLOAT_EQ(a->rows->surroundings[1], 72);
}

// The 63 Hz band keeps the table's 85 while the other bands read 82 after the dampers.
TEST(Acoustic, SecondLineKeepsTheTableAt63HzAndLeavesItOutOfTheTotals)
{
    Model m = MakeModel({UnitFamily::SecondRectangularLine, {kDamper, kFan6, kDamper}});
    const auto a = AcousticCalc(m);
    ASSERT_TRUE(a.has_value());
    EXPECT_FLOAT_EQ(a->rows->outlet[k63Hz], 85);
    EXPECT_FLOAT_EQ(a->rows->outlet[k63Hz + 1], 82);
    EXPECT_FALSE(a->band63InTotals);
    // Seven bands of 82 dB: 82 + 10 lg 7 = 90.45.
    EXPECT_FLOAT_EQ(a->rows->outlet[2], 90);
}

TEST(Acoustic, RoundLineHasNoInletRow)
{
    Model m = MakeModel({UnitFamily::RoundLine, {kSilencer, kFan}, {1}});
    const auto a = AcousticCalc(m);
    ASSERT_TRUE(a.has_value());
    EXPECT_FALSE(a->inletShown);
    EXPECT_FLOAT_EQ(a->rows->inlet[k1000Hz], 0);
}

// At duct size 12 each band would be 85 - 100 dB, and the test expects every outlet band to read
// 6.
TEST(Acoustic, SilencersStopAtSixDecibels)
{
    Model m = MakeModel({UnitFamily::RectangularLine, {kFan, kSilencer}});
    m.series.CatData[1][7] = 12; // duct size 12: 100 dB of loss
    const auto a = AcousticCalc(m);
    ASSERT_TRUE(a.has_value());
    for (int b = 3; b <= 10; ++b) EXPECT_FLOAT_EQ(a->rows->outlet[static_cast<std::size_t>(b)], 6.0f) << b;
    EXPECT_EQ(m.unit.ChanSize, 12); // the silencer asked the fan's duct size
}

// Casing index 1 brings the surroundings from 65 down to 58; the monoblock reads inlet 72 and
// surroundings 60.
TEST(Acoustic, CasingOfTheSecondSeriesAndOfTheMonoblock)
{
    Model rect = MakeModel({});
    rect.view.main.Combo5.ListIndex = 1;
    EXPECT_FLOAT_EQ(AcousticCalc(rect)->rows->surroundings[k1000Hz], 58);
    Model mono = MakeModel({UnitFamily::Monoblock, {duct::kMonoblock}});
    const auto a = AcousticCalc(mono);
    EXPECT_FLOAT_EQ(a->rows->inlet[k1000Hz], 72);
    EXPECT_FLOAT_EQ(a->rows->surroundings[k1000Hz], 60);
}

TEST(Acoustic, MonoblockFanSevenUsesRow17AndTheVelocityPressure)
{
    Model m = MakeModel({UnitFamily::Monoblock, {duct::kMonoblock}});
    m.series.ListFan[1] = 7;
    m.view.main.Text2[0].Text = "100";
    m.view.main.Text3[0].Text = "3000";
    // Zeroing this entry lets the row's outlet run from 0 at 100 Pa to 90 at 300 Pa, so the
    // interpolation over the 174.2 Pa abscissa is visible.
    m.series.CatSnd[17][3][8] = 0; // outlet 1000 Hz of row 17 at 100 Pa, so the row shows
    const auto a = AcousticCalc(m);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(m.unit.FanNo, 17);
    // v = 100 + 3000^2 / 121300 = 174.2 Pa: 70 + 10 * 74.2 / 200 - 3 (casing).
    EXPECT_FLOAT_EQ(a->rows->inlet[k1000Hz], 70.7f);
    // 90 × 74.2 / 200 = 33.39, which is expected as 33.4, just as the inlet's 70.71 is expected as
    // 70.7.
    EXPECT_FLOAT_EQ(a->rows->outlet[k1000Hz], 33.4f); // 0 .. 90 over 100 .. 300 Pa
}

// List entry 30 lies past the 23 sound rows, so its CatData[30][6] names the row whose levels it
// uses.
TEST(Acoustic, FansBeyondTheSoundRowsShareTheRowTheyName)
{
    Model m = MakeModel({});
    m.series.ListFan[1] = 30;
    m.series.CatData[30][6] = 5;
    ASSERT_TRUE(AcousticCalc(m).has_value());
    EXPECT_EQ(m.unit.FanNo, 5);
    m.series.CatData[30][6] = 40; // no such row: no levels rather than a read past the table
    const auto none = AcousticCalc(m);
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->rows.has_value());
}

TEST(Acoustic, SpeedRegulatedVariantShiftsEveryLevel)
{
    Model m = MakeModel({});
    // The "(f)" prefix on the chosen name marks the speed-regulated variant.
    m.view.main.List2.List = {"(f)VOV-40-20"};
    m.series.CatInt3[0][1] = 1100; // raised over 1000 rpm: 45 ln 1.1 = 4.29 dB
    const auto a = AcousticCalc(m);
    EXPECT_FLOAT_EQ(a->rows->inlet[k1000Hz], 79.3f);
    m.series.CatData[1][2] = 0; // no catalogue speed: no shift
    EXPECT_FLOAT_EQ(AcousticCalc(m)->rows->inlet[k1000Hz], 75);
}

// The command returns whether the window opens. With PrnMode 1 it returns false but still fills
// the levels, and a non-valid run empties them. A roof fan gets no acoustic result at all.
TEST(Acoustic, CommandNeedsValidResultsAndShowsOnlyOutsidePrinting)
{
    Model m = MakeModel({});
    m.run.Set(Verdict::NotCalculated);
    EXPECT_FALSE(mnuAcoustic_Click(m));
    EXPECT_FALSE(m.view.acoustic.rows.has_value());
    m.run.Set(Verdict::Valid);
    EXPECT_TRUE(mnuAcoustic_Click(m));
    ASSERT_TRUE(m.view.acoustic.rows.has_value());
    EXPECT_FLOAT_EQ(m.view.acoustic.rows->outlet[k1000Hz], 85);
    m.run.PrnMode = 1;
    m.view.acoustic = {};
    EXPECT_FALSE(mnuAcoustic_Click(m));
    ASSERT_TRUE(m.view.acoustic.rows.has_value());
    EXPECT_FLOAT_EQ(m.view.acoustic.rows->outlet[k1000Hz], 85);
    // Without valid results the levels of the last calculation are gone.
    m.run.Set(Verdict::NotCalculated);
    EXPECT_FALSE(mnuAcoustic_Click(m));
    EXPECT_FALSE(m.view.acoustic.rows.has_value());
    m.unit.UnitType = static_cast<std::uint8_t>(UnitFamily::RoofFan);
    EXPECT_FALSE(AcousticCalc(m).has_value());
}

} // namespace
} // namespace qo
