/*
 * Checks that ReLayout and Drawing turn a composed section list into the section table
 * (MSFlexGrid1), the end-element table (MSFlexGrid2), the per-section name and dimension arrays
 * and the total mass in Text11. Compose places the sections and ReLayout lays them out before
 * Drawing runs, so the end-element cases can tick EndOpt slots on a laid-out unit and then compare
 * EndCode and the table rows. The cases cover English headers, two-tier units, section codes with
 * no catalogue row, other families and an empty unit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/unit/UnitFixture.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"

namespace qo {
namespace {

using test::Compose;
using test::Placed;

// at() throws on a row past the end, so a table that is too short fails the test instead of
// reading out of range.
std::vector<std::string> Row(const GridContents& g, int row) { return g.Cells.at(static_cast<std::size_t>(row)); }

TEST(Drawing, SectionRowsFromTheCatalogueAndTheTotalMass)
{
    Model m;
    Compose(m, {{3, 0}, {12, 0}, {13, 0}});
    ReLayout(m);
    const GridContents& g = m.sections.Tables.MSFlexGrid1;
    // One header row plus one row per section: three sections give four rows.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"##", "Секция", "Наименование", "Ш, мм", "В, мм", "Д, мм",
                                                     "Масса, кг", "dP, Па", "", ""}));
    // The third section, code 13, appears as K13 with width 1400, height 1000, length 1100 and
    // mass 113; SecW, SecH and SecL hold the same figures.
    EXPECT_EQ(Row(g, 3), (std::vector<std::string>{"3", "K13", "Секция K13", "1400", "1000", "1100", "113", "", "", ""}));
    // The header's '<' and '>' prefixes give the alignment: numeric columns are right-aligned and
    // text columns left-aligned.
    EXPECT_EQ(g.Alignment(3), '>');
    EXPECT_EQ(g.Alignment(1), '<');
    EXPECT_EQ(m.sections.SecName[3], "K13");
    EXPECT_FLOAT_EQ(m.sections.SecL[3], 1100);
    EXPECT_FLOAT_EQ(m.sections.SecH[3], 1000);
    EXPECT_FLOAT_EQ(m.sections.SecW[3], 1400);
    // Text11 is the sum of the mass column, printed as a whole number.
    EXPECT_EQ(m.view.main.Text11.Text, "328");
    // With no EndOpt ticked, the end table keeps only its header and every EndCode slot stays 0.
    EXPECT_EQ(m.sections.Tables.MSFlexGrid2.Rows(), 1) << "no end element chosen";
    EXPECT_EQ(m.sections.EndCode, (Grid<std::uint8_t, 8, 2>{}));
}

TEST(Drawing, TwoTierUnitInEnglishShowsTheUpperTierMass)
{
    Model m;
    Compose(m, {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}});
    m.unit.LangEng = 1;
    ReLayout(m);
    const GridContents& g = m.sections.Tables.MSFlexGrid1;
    // With LangEng set, column 8 gets an English heading and column 9 stays blank.
    EXPECT_EQ(g.At(0, 8), "Supply/Exhoust");
    EXPECT_EQ(g.At(0, 9), "");
    EXPECT_EQ(g.At(1, 2), "Section K3");
    EXPECT_EQ(g.At(1, 6), "103") << "lower tier";
    // The section spanning both tiers shows only its upper-tier mass, so Text11 counts 154 for it
    // and adds nothing more.
    EXPECT_EQ(g.At(2, 6), "154") << "both tiers: the upper-tier mass";
    EXPECT_EQ(g.At(4, 6), "113") << "upper tier";
    EXPECT_EQ(m.view.main.Text11.Text, std::to_string(103 + 154 + 113 + 113 + 123));
    // The end table's width heading keeps its Cyrillic unit even in English.
    EXPECT_EQ(m.sections.Tables.MSFlexGrid2.At(0, 3), "W, мм");
}

TEST(Drawing, ASectionWithoutACatalogueRowKeepsWhatItHad)
{
    Model m;
    Compose(m, {{3, 0}, {13, 0}});
    ReLayout(m);
    // Code 99 has no catalogue row, so Drawing keeps the name and table cell left by the earlier
    // ReLayout rather than clearing them.
    m.sections.SecType[1] = 99;
    Drawing(m);
    EXPECT_EQ(m.sections.SecName[1], "K3");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(1, 1), "K3");
}

TEST(Drawing, OtherFamiliesAreLeftAloneAndAnEmptyUnitShowsNoSection)
{
    // For these two families, Drawing writes no rows and no names even though sections are
    // composed.
    for (UnitFamily family : {UnitFamily::Monoblock, UnitFamily::RectangularLine}) {
        Model m;
        Compose(m, {{3, 0}, {13, 0}});
        SetFamily(m, family);
        Drawing(m);
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), 0);
        EXPECT_EQ(m.sections.SecName[1], "");
    }
    // An empty unit after one with sections: the tables keep their headers only.
    Model empty;
    Compose(empty, {{3, 0}, {13, 0}});
    // Drawing alone, without ReLayout, fills the header plus two rows here.
    Drawing(empty);
    ASSERT_EQ(empty.sections.Tables.MSFlexGrid1.Rows(), 3);
    // Re-composing with an empty list and drawing again trims both tables back to their headers
    // and prints a total of 0.
    Compose(empty, {});
    Drawing(empty);
    EXPECT_EQ(empty.sections.Tables.MSFlexGrid1.Rows(), 1);
    EXPECT_EQ(empty.sections.Tables.MSFlexGrid2.Rows(), 1);
    EXPECT_EQ(empty.view.main.Text11.Text, "0");
}

// End elements: codes in their slots, one table row per code with its quantity.
TEST(Drawing, EndElementsFollowTheBoxesAndTheSections)
{
    // k indexes one of the eight end slots and t the tier, matching the 8 by 2 EndCode grid.
    struct Slot {
        int k, t, code;
    };
    struct Case {
        const char* name;
        std::vector<Placed> list;
        std::vector<Slot> boxes;          // EndOpt(k, t) ticked
        std::vector<Slot> codes;          // EndCode(k, t) expected, all others 0
        std::vector<std::string> rows;    // table rows as designation x quantity
        std::function<void(Model&)> setup = {};
    };
    // An empty codes list means the ticked box yields no end element. When two slots receive the
    // same code, they collapse into one table row with quantity 2.
    const std::vector<Case> cases = {
        {"left insert before a cooler", {{10, 0}, {13, 0}}, {{1, 0, 1}}, {{0, 0, 19}}, {"E19x1"}},
        {"left insert before A1", {{1, 0}, {3, 0}}, {{1, 0, 1}}, {{1, 0, 16}}, {"E16x1"}},
        {"left insert before a bag filter", {{4, 0}, {13, 0}}, {{1, 0, 1}}, {}, {}},
        {"left damper before mixing", {{5, 0}, {13, 0}}, {{0, 0, 1}}, {{0, 0, 20}, {1, 0, 38}}, {"E20x1", "E38x1"}},
        {"right damper and insert after A1 in the exhaust", {{3, 0}, {1, 0}}, {{2, 0, 1}, {3, 0, 1}},
         {{3, 0, 20}, {2, 0, 16}}, {"E16x1", "E20x1"}, [](Model& m) { m.sections.SecStream[2] = 1; }},
        {"recuperator 43: the exhaust side takes the supply sets",
         {{13, 1, 0}, {43, 2, 1000}, {3, 0, 0}, {13, 0, 2500}, {3, 1, 2500}}, {{3, 1, 1}}, {{3, 1, 19}}, {"E19x1"}},
        {"recuperator 44: the exhaust side takes its own sets",
         {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}}, {{3, 1, 1}}, {{2, 1, 16}}, {"E16x1"}},
        {"two mixing sections before the fan, top-left damper", {{5, 0}, {5, 0}, {13, 0}}, {{4, 0, 1}},
         {{5, 0, 40}, {0, 0, 0}}, {"E40x2"}},
        {"a section at the fan's own x start, inserts on both top places", {{5, 0}, {13, 0}},
         {{5, 0, 1}, {7, 0, 1}}, {{5, 0, 17}, {7, 0, 17}}, {"E17x2"},
         [](Model& m) { m.sections.SecX1[1] = m.sections.SecX1[2]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Compose(m, c.list);
        ReLayout(m);
        // Each tick is written straight into EndOpt, using the slot's code value as the tick.
        for (const Slot& b : c.boxes) m.sections.EndOpt[b.k][b.t] = static_cast<std::uint8_t>(b.code);
        if (c.setup) c.setup(m);
        Drawing(m);
        Grid<std::uint8_t, 8, 2> expected{};
        for (const Slot& s : c.codes) expected[s.k][s.t] = static_cast<std::uint8_t>(s.code);
        EXPECT_EQ(m.sections.EndCode, expected);
        std::vector<std::string> rows;
        const GridContents& g = m.sections.Tables.MSFlexGrid2;
        // Each row is reduced to designation (column 1) and quantity (column 7), joined by "x",
        // for example "E19x1".
        for (int r = 1; r < g.Rows(); ++r) rows.push_back(g.At(r, 1) + "x" + g.At(r, 7));
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(Drawing, EndElementRowsCarryTheirDimensionsAndAddToTheMass)
{
    Model m;
    Compose(m, {{5, 0}, {13, 0}});
    ReLayout(m);
    const std::string sections = m.view.main.Text11.Text;
    m.sections.EndOpt[0][0] = 1;
    Drawing(m);
    const GridContents& g = m.sections.Tables.MSFlexGrid2;
    ASSERT_EQ(g.Rows(), 3);
    // The E20 row carries width 1400, height 1000, length 150, mass 20 and quantity 1, followed by
    // two more columns, 1300 and 900.
    EXPECT_EQ(Row(g, 1), (std::vector<std::string>{"1", "E20", "Секция E20", "1400", "1000", "150", "20", "1", "1300", "900"}));
    EXPECT_EQ(m.sections.EndName[0][0], "E20");
    EXPECT_EQ(m.sections.EndL[0][0], 150);
    EXPECT_EQ(m.sections.EndH[0][0], 1000);
    EXPECT_EQ(m.sections.EndW[0][0], 1400);
    // Ticking slot 0 before the mixing section also fills slot 1 with E38.
    EXPECT_EQ(m.sections.EndName[1][0], "E38");
    // The total grows by both end-element masses: the section sum plus 20 plus 38.
    EXPECT_EQ(m.view.main.Text11.Text, std::to_string(std::stoi(sections) + 20 + 38));
}

} // namespace
} // namespace qo
