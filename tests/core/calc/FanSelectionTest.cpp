#include <gtest/gtest.h>

#include "calc/FanSelection.h"
#include "core/support/TempCatalogue.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueFiles.h"

namespace qo {
namespace {

using I = std::int64_t;
Variant T(const char* s) { return Variant(std::string(s)); }

// A unit of size 12 without sections (no internal loss) asking 10,000 m3/h at
// 300 Pa; wheel "W" (largest 20,000 m3/h at 1500 rpm, p = a0 - 9e-6 q^2,
// 60 % efficiency) on a 11 kW motor at 1450 rpm in every variant row; the
// rankings of the variants by position.
struct SelectionFixture {
    test::TempCatalogue files;
    Model m;
    ScriptedPrompt prompt;

    SelectionFixture(double a0, const std::vector<std::pair<int, int>>& variants, const std::vector<float>& frq,
                     const std::vector<float>& dir, I largestFlow = 20000)
    {
        std::string sql = "CREATE TABLE frq (f0 INTEGER, f1 INTEGER, f2 REAL); CREATE TABLE Dir (f0 INTEGER, f1 INTEGER, f2 REAL);";
        for (std::size_t k = 0; k < frq.size(); ++k)
            sql += "INSERT INTO frq VALUES (0, " + std::to_string(k + 1) + ", " + std::to_string(frq[k]) + ");";
        for (std::size_t k = 0; k < dir.size(); ++k)
            sql += "INSERT INTO Dir VALUES (0, " + std::to_string(k + 1) + ", " + std::to_string(dir[k]) + ");";
        files.Build("Frq", sql);
        m.catalogue.DbFrq = OpenCatalogue(files.path(), "Frq");
        m.catalogue.RsFan = MakeMemoryRecordset({{Variant(I{1}), T("W"), Variant(largestFlow), Variant(I{2000}),
                                                  Variant(I{1500}), Variant(a0), Variant(0.0), Variant(-9e-6),
                                                  Variant(0.0), Variant(0.0), Variant(I{0}), Variant(60.0), Variant(0.0),
                                                  Variant(0.0), Variant(0.0), Variant(0.0)}});
        m.catalogue.RsMotor = MakeMemoryRecordset(
            {{Variant(I{1}), T("M11"), Variant(11.0), Variant(I{1450}), Variant(I{4}), Variant(21.0), Variant(I{1500})}});
        std::vector<std::vector<Variant>> rows;
        for (const auto& [position, size] : variants)
            rows.push_back({Variant(I{position}), Variant(I{size}), T("W"), Variant(I{1})});
        m.catalogue.RsEngineF = MakeMemoryRecordset(rows);
        m.catalogue.RsEngineD = MakeMemoryRecordset(rows);
        m.unit.SizeNo = 12;
        m.circuits.AirFlowIn[0] = m.circuits.AirFlow[0] = 10000;
        m.circuits.FreeP[0] = 300;
        m.view.props.Combo2.List.resize(4);
    }
    void Method(int index) { m.view.props.Combo2.ListIndex = index; }
};

TEST(FanSelFrq, TieGoesToTheLaterVariantOfTheSize)
{
    SelectionFixture f(1250, {{1, 12}, {2, 12}, {3, 20}}, {7, 7, 1}, {});
    f.Method(1);
    FanSelFrq(f.m, f.prompt);
    EXPECT_EQ(f.m.circuits.FanB24[0], 2);
    EXPECT_EQ(f.m.circuits.FanDes[0], 1);
    EXPECT_EQ(f.m.circuits.ThrP[0], 0);
    EXPECT_FLOAT_EQ(f.m.run.RankBest, 7);
    // The lowest speed whose pressure lies within 30 Pa above the system's.
    const float n = f.m.circuits.FanN[0];
    EXPECT_GE(f.m.circuits.FanRes3[0], 300);
    EXPECT_LE(f.m.circuits.FanRes3[0], 330);
    EXPECT_GT(n, 1460);
    EXPECT_LT(n, 1490);
    EXPECT_EQ(f.m.view.main.Text3[0].Text, Format(f.m.circuits.AirFlow[0], 0));
    EXPECT_EQ(f.m.view.main.ProgressBar1.Value, 3);
    EXPECT_EQ(f.m.run.CalcOk(), 1);
}

// A walk reads at most 255 rows of a variant table, as far as its byte
// row counter reaches; its progress bar counts the rows it reads, so that
// the bar fills as the walk ends, not rows it never reads.
TEST(FanSelFrq, ProgressCountsTheRowsTheWalkReads)
{
    std::vector<std::pair<int, int>> variants;
    for (int position = 1; position <= 300; ++position) variants.push_back({position, 20});
    SelectionFixture f(1250, variants, {}, {});
    f.Method(1);
    FanSelFrq(f.m, f.prompt);
    EXPECT_EQ(f.m.view.main.ProgressBar1.Max, 255);
}

// Wheel "W" whose curve ends at 11,000 m3/h, where it still gives 161 Pa at
// 1500 rpm: 10,000 m3/h against 150 Pa it meets near the end of its curve
// at about 1440 rpm; against no pressure at all only beyond its end (at
// about 1270 rpm, where it has no catalogued pressure nor efficiency), and
// at every speed that keeps the flow on its curve it gives far more than
// 30 Pa: no variant.
TEST(FanSelFrq, AFanIsAVariantOnlyWhereItsCurveMeetsTheSystem)
{
    struct Case {
        float freeP;
        bool found;
    };
    for (const Case c : {Case{150, true}, Case{0, false}}) {
        SCOPED_TRACE(c.freeP);
        SelectionFixture f(1250, {{1, 12}}, {7}, {}, 11000);
        f.m.circuits.FreeP[0] = c.freeP;
        f.Method(1);
        FanSelFrq(f.m, f.prompt);
        const CircuitData& d = f.m.circuits;
        EXPECT_EQ(f.m.run.CalcOk(), c.found ? 1 : 0);
        if (!c.found) {
            EXPECT_EQ(f.m.view.main.Label4, "Нет вариантов");
            EXPECT_EQ(d.FanN[0], 0);
            continue;
        }
        const double k = 1500.0 / d.FanN[0];
        EXPECT_LE(d.AirFlow[0] * k, 11000.5);
        EXPECT_NEAR(d.FanRes3[0], (1250 - 9e-6 * d.AirFlow[0] * k * d.AirFlow[0] * k) / k / k, 0.5);
        EXPECT_GE(d.FanRes3[0], 150);
        // At the 60 % of the wheel: the air power over the efficiency.
        EXPECT_NEAR(d.FanRes4[0], d.AirFlow[0] * d.FanRes3[0] / 3.6e6 / 0.6, 0.01);
    }
}

TEST(FanSelDirect, RankingZeroIsNeverChosen)
{
    SelectionFixture f(1250, {{1, 12}, {2, 12}}, {}, {0, 5});
    f.Method(2);
    FanSelDirect(f.m, f.prompt);
    EXPECT_EQ(f.m.circuits.FanB24[0], 2);
    EXPECT_EQ(f.m.circuits.FanDes[0], 2);
    EXPECT_EQ(f.m.circuits.FanN[0], 1450);
    EXPECT_EQ(f.m.view.main.Text12[0].Text, "0");
    EXPECT_GE(f.m.circuits.AirFlow[0], 9500); // within the lower deviation
}

// A variant that its ranking table does not rank (the table ends before it)
// is not taken, whatever ranking the walk read before it: equal variants of
// the size, the unranked one last, which would win a tie with the ranking
// read before it.
TEST(RankingTables, AVariantWithoutItsRankingTakesNoneOfAnother)
{
    struct Case {
        std::vector<std::pair<int, int>> variants;
        std::vector<float> rankings;
        int chosen;
    };
    const Case cases[] = {
        {{{1, 12}, {2, 12}}, {7}, 1},             // the last variant unranked
        {{{1, 12}, {2, 12}, {3, 12}}, {9, 7}, 2}, // the best ranked before the unranked one
        {{{1, 12}, {2, 12}}, {7, 7}, 2},          // both ranked: the tie goes to the later one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rankings.size());
        SelectionFixture frequency(1250, c.variants, c.rankings, {});
        frequency.Method(1);
        FanSelFrq(frequency.m, frequency.prompt);
        EXPECT_EQ(frequency.m.circuits.FanB24[0], c.chosen);
        SelectionFixture direct(1250, c.variants, {}, c.rankings);
        direct.Method(2);
        FanSelDirect(direct.m, direct.prompt);
        EXPECT_EQ(direct.m.circuits.FanB24[0], c.chosen);
    }
}

// A variant whose fan wheel or motor has no row is not taken with the wheel
// or motor of the variant walked before it: two variants of the size ranked
// alike, the later naming a wheel or a motor the tables lack.
TEST(RankingTables, AVariantWithoutItsWheelOrMotorTakesNoneOfAnother)
{
    struct Case {
        const char* wheel;
        I motor;
    };
    for (const Case c : {Case{"X", 1}, Case{"W", 2}}) {
        SCOPED_TRACE(std::string(c.wheel) + " " + std::to_string(c.motor));
        const std::vector<std::vector<Variant>> rows{{Variant(I{1}), Variant(I{12}), T("W"), Variant(I{1})},
                                                     {Variant(I{2}), Variant(I{12}), T(c.wheel), Variant(c.motor)}};
        SelectionFixture frequency(1250, {{1, 12}, {2, 12}}, {7, 7}, {});
        frequency.m.catalogue.RsEngineF = MakeMemoryRecordset(rows);
        frequency.Method(1);
        FanSelFrq(frequency.m, frequency.prompt);
        EXPECT_EQ(frequency.m.circuits.FanB24[0], 1);
        SelectionFixture direct(1250, {{1, 12}, {2, 12}}, {}, {7, 7});
        direct.m.catalogue.RsEngineD = MakeMemoryRecordset(rows);
        direct.Method(2);
        FanSelDirect(direct.m, direct.prompt);
        EXPECT_EQ(direct.m.circuits.FanB24[0], 1);
    }
}

TEST(FanSelDirect, MoreThanEightHundredPascalsOfThrottlingIsAFailureOfThisCircuit)
{
    // A strong wheel delivers far more than 8 % above the flow: throttled to it, 1000 Pa and more.
    SelectionFixture f(2400, {{1, 12}}, {}, {5});
    f.Method(2);
    f.m.run.Set(Verdict::Valid); // an earlier circuit succeeded
    FanSelDirect(f.m, f.prompt);
    // No fan is applied: no throttling is shown, not the search's bound of 800 Pa.
    EXPECT_EQ(f.m.view.main.Text12[0].Text, "");
    EXPECT_EQ(f.m.circuits.ThrP[0], 0);
    EXPECT_EQ(f.m.circuits.FanN[0], 0);
    EXPECT_EQ(f.m.run.CalcOk(), 0);
    EXPECT_EQ(f.m.view.main.Label4, "Нет вариантов");
    EXPECT_EQ(f.prompt.texts(), std::vector<std::string>{"Нет вариантов. Попробуйте изменить критерии подбора!"});
}

// A direct drive turns the wheel at the motor's speed: a motor faster than
// the wheel's largest speed of 1500 rpm by more than half a per cent (the
// rounding of catalogue speeds) is no variant, however well the duty fits.
TEST(FanSelDirect, AMotorFasterThanTheWheelsLargestSpeedIsNoVariant)
{
    struct Case {
        I motorSpeed;
        bool found;
    };
    for (const Case c : {Case{1507, true}, Case{1508, false}}) {
        SCOPED_TRACE(c.motorSpeed);
        SelectionFixture f(1250, {{1, 12}}, {}, {5});
        f.m.catalogue.RsMotor = MakeMemoryRecordset(
            {{Variant(I{1}), T("M11"), Variant(11.0), Variant(c.motorSpeed), Variant(I{4}), Variant(21.0), Variant(I{1500})}});
        f.Method(2);
        FanSelDirect(f.m, f.prompt);
        EXPECT_EQ(f.m.run.CalcOk(), c.found ? 1 : 0);
        EXPECT_EQ(f.m.circuits.FanN[0], c.found ? c.motorSpeed : 0);
        if (!c.found) {
            EXPECT_EQ(f.m.view.main.Label4, "Нет вариантов");
            continue;
        }
        // The duty lies on the wheel's curve at the motor's speed.
        const double k = 1500.0 / static_cast<double>(c.motorSpeed);
        const double q = f.m.circuits.AirFlow[0] * k;
        EXPECT_NEAR(f.m.circuits.FanRes3[0], (1250 - 9e-6 * q * q) / k / k, 1);
    }
}

TEST(FanSelFrqOrDir, DirectVariantStaysWithItsOwnFlow)
{
    // Direct drive fits without throttling and ranks best; no frequency variant beats it.
    SelectionFixture f(1250, {{1, 12}}, {9}, {3});
    f.Method(0);
    FanSelFrqOrDir(f.m, f.prompt);
    EXPECT_EQ(f.m.circuits.FanDes[0], 2);
    EXPECT_EQ(f.m.circuits.FanN[0], 1450);
    EXPECT_EQ(f.m.run.DirRowBest, 1);
    EXPECT_EQ(Format(f.m.circuits.AirFlow[0], 0), f.m.view.main.Text3[0].Text);
    EXPECT_EQ(f.m.run.CalcOk(), 1);
    EXPECT_TRUE(f.prompt.shown.empty());
}

TEST(FanSelFrqOrDir, FrequencyWinsOnANotGreaterRanking)
{
    SelectionFixture f(1250, {{1, 12}}, {3}, {3});
    f.Method(0);
    FanSelFrqOrDir(f.m, f.prompt);
    EXPECT_EQ(f.m.circuits.FanDes[0], 1);
}

TEST(MotorReserveCheck, WeakMotorIsReportedAndTheSelectionGoesOn)
{
    Model m;
    ScriptedPrompt prompt;
    m.circuits.MotN[0] = 1;
    m.circuits.FanRes4[0] = 1.25f;
    fan_duty::MotorReserveCheck(m, prompt);
    m.circuits.FanRes4[0] = 1;
    fan_duty::MotorReserveCheck(m, prompt);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка в подборе двигателя! Запас=" + Format(-20.0, 1) + "%"});
}

// The catalogue has no sound data of wheel "W": its levels are unknown, so
// the noise limit neither passes nor refuses it on the levels another fan
// left, and no level of that fan stays.
TEST(FanSelFrq, FanWithoutSoundDataIsNotJudgedByAnotherFansNoise)
{
    for (const int method : {1, 2}) {
        SCOPED_TRACE(method);
        SelectionFixture f(1250, {{1, 12}}, {7}, {5});
        f.Method(method);
        f.m.view.props.Text18 = "50";
        f.m.circuits.SndSur[0][0] = 90; // the fan before
        f.m.circuits.SoundKnown[0] = true;
        if (method == 1) FanSelFrq(f.m, f.prompt);
        else FanSelDirect(f.m, f.prompt);
        EXPECT_EQ(f.m.circuits.FanB24[0], 1);
        EXPECT_EQ(f.m.run.CalcOk(), 1);
        EXPECT_FALSE(f.m.circuits.SoundKnown[0]);
        EXPECT_FLOAT_EQ(f.m.circuits.SndSur[0][0], 0);
    }
}

TEST(SelectionLimit, TextThatIsNoNumberMeansOneHundred)
{
    EXPECT_EQ(fan_duty::SelectionLimit(""), 100);
    EXPECT_EQ(fan_duty::SelectionLimit("x"), 100);
    EXPECT_EQ(fan_duty::SelectionLimit("55"), 55);
}

} // namespace
} // namespace qo
