#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/FanSelection.h"
#include "calc/SectionDrops.h"
#include "core/calc/OneElementSection.h"

namespace qo {
namespace {

using I = std::int64_t;

// A "SectionAD" row: designation, a0..a5, key.
std::vector<Variant> Row(const std::string& name, std::vector<double> a, I key = 0)
{
    a.resize(6);
    std::vector<Variant> row{Variant(I{0}), Variant(name)};
    for (double c : a) row.emplace_back(c);
    row.emplace_back(key);
    return row;
}

// A section of one element whose drops are the rows given.
Model OneElement(std::uint8_t code, const std::string& name, std::vector<std::vector<Variant>> rows, int size = 12)
{
    return test::OneElementSection(code, name, MakeMemoryRecordset(std::move(rows)), size);
}

using test::SectionDropAt;

TEST(SectionDrops, FactorsAndAbsoluteValue)
{
    struct Case {
        std::uint8_t code;
        const char* name;
        int size;
        float drop; // polynomial 100 Pa at any velocity
    };
    const Case cases[] = {
        {6, "F7", 12, 135}, {6, "F5", 12, 135}, {15, "S1", 12, 120}, {44, "R2", 7, 100 * 1.5f / 1.3f},
        {44, "R2", 12, 100}, {6, "F3", 12, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = OneElement(c.code, c.name, {Row(c.name, {100})}, c.size);
        EXPECT_FLOAT_EQ(SectionDropAt(m, 7200), c.drop);
    }
    // A polynomial that comes out negative counts by its size.
    Model negative = OneElement(6, "F3", {Row("F3", {10, -20})});
    EXPECT_FLOAT_EQ(SectionDropAt(negative, 7200), 30); // |10 - 20 * 2|
}

TEST(SectionDrops, KeysAndLastRowWins)
{
    // Coils by their rows, recuperators by the unit size, others by key 0; the later row of a key wins.
    Model heater = OneElement(12, "N1", {Row("N1", {10}, 2), Row("N1", {20}, 3), Row("N1", {30}, 3)});
    heater.elements.ElmRows[1] = 3;
    QO_AD(heater);
    EXPECT_FLOAT_EQ(SectionDropAt(heater, 0), 30);
    Model plate = OneElement(42, "R1", {Row("R1", {40}, 8), Row("R1", {50}, 12)});
    EXPECT_FLOAT_EQ(SectionDropAt(plate, 0), 50);
    Model unknown = OneElement(6, "F3", {Row("F3", {40}, 1)});
    EXPECT_FLOAT_EQ(SectionDropAt(unknown, 3600), 0);
}

// A coil that failed has no rows of its own; it still stands in the air and
// counts the row of its designation that drops the most at its face
// velocity at the working flow, whatever the rows' keys say. A failed coil
// whose rows have a row counts that row.
TEST(SectionDrops, AFailedCoilCountsTheRowThatDropsTheMost)
{
    struct Case {
        const char* what;
        std::vector<double> threeRows, fourRows; // coefficients of the rows keyed 3 and 4
        int rows;                                // the rows the coil has
        float flow;                              // m3/h through 1 m2
        float drop;                              // Pa
    };
    const Case cases[] = {
        {"fewer rows drop more", {0, 0, 20}, {0, 0, 10}, 2, 7200, 80},  // 20 * 2^2 against 10 * 2^2
        {"the rows cross, slow", {60}, {0, 0, 10}, 2, 3600, 60},        // 60 against 10 * 1^2
        {"the rows cross, fast", {60}, {0, 0, 10}, 2, 14400, 160},      // 60 against 10 * 4^2
        {"negative counts by size", {0, -30}, {0, 10}, 0, 7200, 60},    // |-30 * 2| against 10 * 2
        {"its own rows", {0, 0, 20}, {0, 0, 10}, 4, 7200, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = OneElement(10, "C1", {Row("C1", c.threeRows, 3), Row("C1", c.fourRows, 4)});
        m.elements.ElmRows[1] = static_cast<std::uint8_t>(c.rows);
        m.elements.CoilFlg[1] = 2;
        m.circuits.AirFlow[0] = c.flow;
        QO_AD(m);
        EXPECT_FLOAT_EQ(SectionDropAt(m, c.flow), c.drop);
    }
}

// The run asks the elements the catalogue check asks for drop rows: none
// of a fan, a reserve fan or a flexible connection; of every other element
// rows of its designation, a coil's any (its rows are the run's choice),
// another's one of its key.
TEST(ElementWithoutDrops, TheElementsThatStandInTheAirWithADropOfTheirOwn)
{
    struct Case {
        std::uint8_t code;
        const char* name;
        std::vector<std::vector<Variant>> rows;
        const char* missing; // "" when none is missing
        bool keyed;
    };
    const Case cases[] = {
        {6, "F3", {Row("F3", {1})}, "", false},
        {6, "F3", {}, "F3", false},                 // a filter stands in the air with a drop of its own
        {6, "F3", {Row("F3", {1}, 1)}, "F3", true}, // its rows lack its key 0
        {12, "N1", {Row("N1", {1}, 3)}, "", false}, // a coil's rows are the run's choice
        {12, "N1", {Row("C1", {1}, 3)}, "N1", false},
        {13, "V1", {}, "", false},
        {46, "S3", {Row("S3", {1}, 5)}, "", false}, // the reserve fan has no drop row to find
        {46, "GV", {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " with " << c.rows.size() << " rows");
        const Model m = OneElement(c.code, c.name, c.rows);
        const MissingDropRow missing = ElementWithoutDrops(m);
        EXPECT_EQ(missing.designation, c.missing);
        EXPECT_EQ(missing.keyed, c.keyed);
    }
}

TEST(SectionDrops, FanElementOnlyWithBeltDriveOfAZModel)
{
    Model m = OneElement(13, "V1", {Row("V1", {100})});
    EXPECT_FLOAT_EQ(SectionDropAt(m, 18000), 0);
    m.view.props.Combo2.List.resize(4);
    m.view.props.Combo2.ListIndex = 3;
    m.view.props.Combo1.List = {"630Z"};
    m.view.props.Combo1.ListIndex = 0;
    EXPECT_FLOAT_EQ(SectionDropAt(m, 18000), 350); // 70 Pa per m/s at 5 m/s
    m.view.props.Combo1.List = {"630R"};
    EXPECT_FLOAT_EQ(SectionDropAt(m, 18000), 0);
}

TEST(SectionDrops, ExhaustPassThroughHeatRecovery)
{
    Model m = OneElement(43, "R2", {Row("R2", {10})});
    m.sections.SecTier[1] = 2;
    // Zero flow: |a0| plus the constant of the exhaust term.
    EXPECT_NEAR(SectionDropAt(m, 0, 1), 10.233196793853267, 1e-5);
    EXPECT_NEAR(m.circuits.RecDP[1], 10.233196793853267, 1e-5);
    // A section spanning both tiers is in both circuits, with each circuit's flow.
    m.circuits.AirFlow[1] = 0;
    EXPECT_FLOAT_EQ(SectionDropAt(m, 3600, 0), 10);
    EXPECT_FLOAT_EQ(m.circuits.RecDP[0], 10);
    EXPECT_FLOAT_EQ(m.circuits.DPint[0], 10);
}

TEST(ResGridFill, SectionDropsAndStreamsInTheTable)
{
    Model m = OneElement(42, "R2", {Row("R2", {10})});
    m.sections.NSec = 2;
    m.sections.SecType[2] = 6;
    m.sections.SecTier[1] = 2;
    m.sections.SecStream[2] = 1;
    m.sections.SecSide[2] = 1;
    m.sections.TwoTier = 1;
    m.circuits.RecDP = {12.25f, 0};
    m.sections.Tables.MSFlexGrid1.SetHeader("<a|<b|<c|<d|<e|<f|<g|>dP|>Прит./выт.|>", 10);
    m.sections.Tables.MSFlexGrid1.SetRows(3);
    m.sections.Tables.MSFlexGrid1.At(1, 3) = "1200";
    m.sections.Tables.MSFlexGrid1.At(2, 3) = "1200";
    m.circuits.CurSide = 0;
    m.view.main.Text2[0].Text = "400";
    m.circuits.AirFlow[0] = 3600;
    ResGridFill(m);
    // The streams stand in the supply/exhaust column; the widths stay numbers.
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(1, 8), "Прит.(выт.)");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(2, 8), "Выт.");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(1, 3), "1200");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(2, 3), "1200");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(1, 7), "10.0 (0.0)"); // the recovery row: both streams
    EXPECT_EQ(m.view.main.Text9[0].Text, "10");
    EXPECT_EQ(m.view.main.Text10[0].Text, "390");
    EXPECT_FALSE(m.view.main.mnuRunEnabled);
    EXPECT_FALSE(m.view.main.Toolbar1Button[16].Enabled);
    EXPECT_FALSE(m.view.props.Command3Enabled);
}

} // namespace
} // namespace qo
