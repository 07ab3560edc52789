// The compact-unit enumeration on fixture fans: the motor-speed and the
// regulated searches, the flow band of the compact units, and lists longer
// than the old fixed slots.
#include <gtest/gtest.h>

#include <cmath>

#include "channel/VariantSelections.h"
#include "charts/CompactChart.h"
#include "model/AirHelpers.h"

namespace qo {
namespace {

// A one-section unit whose only section is the fan section `code` of free
// area 0.2 m2 in every size, and `count` equal fans from row `first`:
// 300 - 5e-5 x^2 Pa at `reference` rpm, a 1.1 kW motor of 2800 rpm.
struct Fixture {
    Model m;
    ScriptedPrompt prompt;
    Fixture(int code, int first, int count, float reference = 2950, int regulated = 1, int motorSpeed = 1)
    {
        m.unit.UnitType = 8;
        m.run.NetK = RoAir(20);
        SectionList& s = m.sections;
        s.NSec = 1;
        s.SecType[1] = static_cast<std::uint8_t>(code);
        s.FanPos[0] = 1;
        std::vector<std::vector<Variant>> rows;
        for (int size = 1; size <= 8; ++size) {
            std::vector<Variant> row(11);
            row[1] = Variant(static_cast<double>(size));
            row[9] = Variant(static_cast<double>(code));
            row[10] = Variant(0.2);
            rows.push_back(row);
        }
        m.catalogue.RsSec = MakeMemoryRecordset(rows);
        SeriesCatalogue& c = m.series;
        c.CatRows = 55;
        c.SizeTab[3] = {60, 30};
        for (int f = first; f < first + count; ++f) {
            c.CatName[f] = "KR" + std::to_string(f);
            c.CatInt[f] = {3, 1, 1, static_cast<std::int16_t>(regulated), static_cast<std::int16_t>(motorSpeed), 0};
            c.CatData[f] = {3000, 300, reference, 1.1f, 2.5f, 0, 2800};
            c.CatPoly[f] = {300, 0, -5e-5, 0, 0, 0, 0};
            c.CatPoly2[f] = code == 57 ? std::array<double, 5>{200, 0.1, 0, 0, 0} : std::array<double, 5>{0, 0.1, -2.5e-5, 0, 0};
        }
        m.circuits.AirFlowIn[0] = 1000;
        m.circuits.FreeP[0] = 100;
    }
    const GridContents& Table() const { return m.sections.Tables.MSFlexGrid3[0]; }
};

// The throttling a listed fixture fan at motor speed leaves for the flow L
// its search accepted: its pressure there above the 100 Pa entered, the
// one-section unit having no loss.
int ExcessAt(float L)
{
    const double r = 2950.0 / 2800;
    const double Pf = (300 - 5e-5 * (L * r) * (L * r)) / (r * r);
    return static_cast<int>(std::lround(Pf - 100));
}

TEST(CompactEnumeration, MoreVariantsThanTheOldSlotsAreAllListed)
{
    Fixture f(57, 24, 32);
    VariantsJXO(f.m, f.prompt);
    EXPECT_EQ(f.m.series.StreamFans[0].size(), 32u);
    EXPECT_EQ(f.Table().Rows(), 33);
    EXPECT_EQ(f.Table().At(32, 0).rfind("JXO 60-30 GIZ.KR", 0), 0u);
    EXPECT_EQ(f.m.run.CalcOk(), 1);
    EXPECT_EQ(f.m.view.main.ProgressBar1.Value, 55);
}

TEST(CompactEnumeration, MotorSpeedTakesTheFirstFlowStepInsideTheWindow)
{
    Fixture f(13, 1, 1);
    f.m.view.settings.Text18 = "400"; // enough throttling for the fan's surplus
    VariantsJXO(f.m, f.prompt);
    ASSERT_EQ(f.Table().Rows(), 2);
    EXPECT_EQ(f.Table().At(1, 0), "JXO 60-30 V1.KR1(N)");
    // The window reaches down to 1000 * (1 - 40 %) = 600 m3/h: the first
    // step accepted. The side's working flow stands as the search found it.
    EXPECT_EQ(f.m.circuits.ThrP[0], ExcessAt(600));
    EXPECT_EQ(f.m.circuits.AirFlow[0], 0);
    EXPECT_EQ(f.m.series.CatInt3[0][1], 0);
    EXPECT_LE(f.m.circuits.ThrP[0], 400);
}

// The fixture's fan at motor speed, 1000 m3/h against 100 Pa: it gives
// 270.3 - 5e-5 L^2 Pa against the system's 100 (L/1000)^2, a surplus of
// 120 Pa at the entered flow, 105 Pa at 1050 and 89 Pa at 1100 m3/h. It is
// listed only where its chart then runs it inside the compact units' band:
// at the first flow from the entered one whose surplus the allowed
// throttling takes. The duct lines' deviation (Text4) plays no part.
struct BandCase {
    const char* what;
    const char *below, *above, *ductLines, *throttling; // Text20, Text19, Text4, Text18
    bool listed;
    float searched; // the flow the search accepted, m3/h
};

TEST(CompactEnumeration, AFanAtMotorSpeedIsListedOnlyWhereItsChartRunsInsideTheBand)
{
    const BandCase cases[] = {
        {"105 Pa of surplus at the band's top, 100 allowed", "5", "5", "10", "100", false, 0},
        {"120 Pa of surplus at the entered flow, 125 allowed", "5", "5", "10", "125", true, 950},
        {"a band up to 1100 m3/h, where 89 Pa of surplus remain", "5", "10", "10", "100", true, 995},
        {"the same band with no deviation for the duct lines", "5", "10", "0", "100", true, 995},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(13, 1, 1, 2950, 0, 1);
        SettingsStore& settings = f.m.view.settings;
        settings.Text20 = c.below;
        settings.Text19 = c.above;
        settings.Text4 = c.ductLines;
        settings.Text18 = c.throttling;
        VariantsJXO(f.m, f.prompt);
        if (!c.listed) {
            EXPECT_EQ(f.Table().Rows(), 1);
            EXPECT_EQ(f.m.view.main.Label4, "Нет вариантов");
            EXPECT_EQ(f.m.run.CalcOk(), 0);
            continue;
        }
        ASSERT_EQ(f.Table().Rows(), 2);
        EXPECT_EQ(f.Table().At(1, 0), "JXO 60-30 V1.KR1(N)");
        EXPECT_EQ(f.m.circuits.ThrP[0], ExcessAt(c.searched));
        EXPECT_EQ(f.m.circuits.AirFlow[0], 0);
        FanDrawJXO(f.m, 1);
        EXPECT_GE(f.m.series.DutyL, 1000 * (1 - std::stof(c.below) / 100));
        EXPECT_LE(f.m.series.DutyL, 1000 * (1 + std::stof(c.above) / 100));
        EXPECT_LE(f.m.circuits.ThrP[0], std::stoi(c.throttling));
    }
}

// The fixture's fan at motor speed with its curve ending at 1040 m3/h, in a
// band up to 1100: its search accepts 995 m3/h, yet its chart keeps more
// surplus than the 100 Pa allowed up to the curve's end (about 107 Pa at
// 1040 m3/h against 100 (L/1000)^2): the fan never meets the system within
// the allowed throttling and is not listed, though its curve ends inside
// the band.
TEST(CompactEnumeration, AFanWhoseCurveEndsBeforeItsSurplusIsTakenIsNotListed)
{
    Fixture f(13, 1, 1, 2950, 0, 1);
    SettingsStore& settings = f.m.view.settings;
    settings.Text20 = "5";
    settings.Text19 = "10";
    settings.Text18 = "100";
    f.m.series.CatData[1][0] = 1040;
    VariantsJXO(f.m, f.prompt);
    EXPECT_EQ(f.Table().Rows(), 1);
    EXPECT_EQ(f.m.view.main.Label4, "Нет вариантов");
    EXPECT_EQ(f.m.run.CalcOk(), 0);
}

TEST(CompactEnumeration, RegulatedSpeedStaysBelow3300Rpm)
{
    Fixture f(13, 1, 1, 4000, 1, 0);
    VariantsJXO(f.m, f.prompt);
    ASSERT_EQ(f.Table().Rows(), 2);
    EXPECT_EQ(f.Table().At(1, 0), "JXO 60-30 V1.KR1(R)");
    const int n = f.m.series.CatInt3[0][1];
    EXPECT_GE(n, static_cast<int>(std::lround(0.65 * 2800)));
    EXPECT_LE(n, 3300);
    EXPECT_EQ(f.m.circuits.FanN[0], n);
}

TEST(CompactEnumeration, ExhaustTakesOnlyTheSupplySize)
{
    Fixture f(13, 1, 2);
    f.m.series.CatInt[2][0] = 4;
    f.m.series.SizeTab[4] = {70, 40};
    f.m.sections.SecSide[1] = 1;
    f.m.sections.FanPos = {0, 1};
    f.m.circuits.CurSide = 1;
    f.m.circuits.AirFlowIn[1] = 1000;
    f.m.circuits.FreeP[1] = 100;
    f.m.unit.SupplyPick = 4;
    VariantsJXO(f.m, f.prompt);
    ASSERT_EQ(f.m.series.StreamFans[1].size(), 1u);
    EXPECT_EQ(f.m.series.StreamFans[1][0], 2);
}

TEST(CompactEnumeration, FansBelowTheFlowAreNeverListed)
{
    Fixture f(13, 1, 3);
    f.m.circuits.AirFlowIn[0] = 3500;
    VariantsJXO(f.m, f.prompt);
    EXPECT_EQ(f.Table().Rows(), 1);
    EXPECT_EQ(f.m.view.main.Label4, "Нет вариантов");
}

} // namespace
} // namespace qo
