/*
 * Checks how section codes become element names and counts, how Fmin finds the smallest free area
 * in a catalogue recordset, how chkFan finds fan positions per circuit, and how chkRecup derives
 * the recovery, mixing, humidifier and reserve-fan positions and shows or hides view controls.
 * Most tests fill a Model's 1-based section arrays directly or through Compose, run ElmtChart so
 * the element names exist, call the function under test and read the arrays back. The catalogue is
 * an in-memory recordset built from SectionFields rows; the compact-unit test calls Fmin without
 * ElmtChart and finds its rows by section code.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/unit/UnitFixture.h"
#include "unit/ElementComposition.h"
#include "unit/PositionRoles.h"

namespace qo {
namespace {

using test::Compose;
using test::SectionFields;

// Each case gives a section code, the count ElmtChart must store in SecNElm and the names expected
// in slots 1 to 3, where "-" means the slot was not written. Codes 13 and 62 name their single
// element after the section name, which the loop sets to "K" plus the code, so code 13 expects
// "K13".
TEST(ElmtChart, ElementsPerSectionCode)
{
    struct Case {
        int code;
        int count;
        std::array<std::string, 3> names;
    };
    const std::vector<Case> cases = {
        {1, 3, {"F1", "N1", "V1"}},  {2, 3, {"F1", "N1", "V2"}},  {5, 2, {"S1", "F1", "-"}},
        {6, 2, {"Z2", "F1", "-"}},   {8, 2, {"N1", "C1", "-"}},   {9, 2, {"N1", "C2", "-"}},
        {10, 1, {"C1", "-", "-"}},   {11, 1, {"C2", "-", "-"}},   {12, 1, {"N1", "-", "-"}},
        {26, 2, {"F1", "N1", "-"}},  {27, 3, {"S1", "F1", "N1"}}, {28, 2, {"F5", "N1", "-"}},
        {29, 2, {"H1", "V1", "-"}},  {30, 2, {"H1", "V2", "-"}},    {31, 2, {"V1", "H1", "-"}},
        {32, 3, {"F1", "N1", "C1"}}, {33, 3, {"F1", "N1", "C2"}}, {34, 3, {"F5", "N1", "C1"}},
        {35, 3, {"F5", "N1", "C2"}}, {41, 1, {"H1", "-", "-"}},   {43, 1, {"R1", "-", "-"}},
        {45, 1, {"S1", "-", "-"}},   {56, 1, {"R1H", "-", "-"}},  {13, 1, {"K13", "-", "-"}},
        {62, 1, {"K62", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Model m;
        m.sections.NSec = 1;
        m.sections.SecType[1] = static_cast<std::uint8_t>(c.code);
        m.sections.SecName[1] = "K" + std::to_string(c.code);
        // Seeding every slot with "-" lets a case tell a written slot from an untouched one: code
        // 5 fills two slots, so slot 3 must still read "-".
        for (int j = 1; j <= 3; ++j) m.sections.ElmName[1][j] = "-"; // what a slot had before
        ElmtChart(m);
        EXPECT_EQ(m.sections.SecNElm[1], c.count);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.sections.ElmName[1][j], c.names[j - 1]) << "slot " << j;
    }
}

// A catalogue of element rows of size 12 (and one of size 6).
std::shared_ptr<Recordset> ElementRows()
{
    // Every row is size 12 except one C1 row of size 6, so a lookup that ignored the size could
    // return 0.50 for C1 instead of 1.05. The last SectionFields argument is the area the tests
    // read back.
    return MakeMemoryRecordset(std::vector<std::vector<Variant>>{
        SectionFields(12, 90, "F1", 0, 0, 1.20), SectionFields(12, 12, "N1", 0, 0, 1.10),
        SectionFields(12, 92, "V1", 0, 0, 1.30), SectionFields(12, 96, "R1", 0, 0, 0.90),
        SectionFields(6, 10, "C1", 0, 0, 0.50), SectionFields(12, 10, "C1", 0, 0, 1.05)});
}

// At size 12, section 1 (F1 N1 V1) has areas 1.20, 1.10 and 1.30 and section 2 (C1) has 1.05. The
// minimum 1.05 comes from the size-12 C1 row, not the size-6 row at 0.50, and AreaFan takes the V1
// area 1.30.
TEST(Fmin, SmallestFreeAreaOfTheElementsAndTheFanArea)
{
    Model m;
    m.catalogue.RsSec = ElementRows();
    m.sections.NSec = 2;
    m.sections.SecType[1] = 1;  // F1 N1 V1
    m.sections.SecType[2] = 10; // C1
    ElmtChart(m);
    EXPECT_FLOAT_EQ(Fmin(m, 12), 1.05f);
    EXPECT_FLOAT_EQ(m.sections.AreaMin, 1.05f);
    EXPECT_FLOAT_EQ(m.sections.AreaFan, 1.30f);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[1][1], 1.20f);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[1][2], 1.10f);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[2][1], 1.05f);
}

// H1 has no catalogue row, so the 7 written after ElmtChart survives Fmin, and the minimum is N1's
// 1.10 rather than a starting value of 0.
TEST(Fmin, StartsFromTheFirstAreaFoundAndNeverFromZero)
{
    Model m;
    m.catalogue.RsSec = ElementRows();
    m.sections.NSec = 2;
    m.sections.SecType[1] = 41; // H1: no row in the catalogue
    m.sections.SecType[2] = 12; // N1
    ElmtChart(m);
    m.sections.ElmArea[1][1] = 7;
    EXPECT_FLOAT_EQ(Fmin(m, 12), 1.10f);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[1][1], 7) << "an element without a row keeps its area";
}

// When no element of the unit has a catalogue row, Fmin returns 0.
TEST(Fmin, NothingFoundGivesZero)
{
    Model m;
    m.catalogue.RsSec = ElementRows();
    m.sections.NSec = 1;
    m.sections.SecType[1] = 41;
    ElmtChart(m);
    EXPECT_FLOAT_EQ(Fmin(m, 12), 0);
}

// PosRec 1 marks section 1 as the two-tier section. Its R1 area 0.90 is stored, but the minimum
// comes from N1 at 1.10.
TEST(Fmin, TheTwoTierSectionNeverSetsTheMinimumEvenAtPositionOne)
{
    Model m;
    m.catalogue.RsSec = ElementRows();
    m.sections.NSec = 2;
    m.sections.SecType[1] = 43; // R1, 0.90
    m.sections.SecType[2] = 12; // N1, 1.10
    m.sections.PosRec = 1;
    ElmtChart(m);
    EXPECT_FLOAT_EQ(Fmin(m, 12), 1.10f);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[1][1], 0.90f) << "its area is still stored";
}

// Size 3: code 10 takes 0.15 from its size-3 row, not 0.1 from the size-4 row, and stores it in
// slot 2 of section 1. Code 13's 0.2 becomes AreaFan.
TEST(Fmin, CompactUnitsLookUpTheirSectionsByCode)
{
    Model m;
    SetFamily(m, UnitFamily::Compact);
    m.catalogue.RsSec = MakeMemoryRecordset(std::vector<std::vector<Variant>>{
        SectionFields(3, 13, "V", 0, 0, 0.2), SectionFields(3, 10, "C", 0, 0, 0.15), SectionFields(4, 10, "C", 0, 0, 0.1)});
    m.sections.NSec = 2;
    m.sections.SecType[1] = 10;
    m.sections.SecType[2] = 13;
    EXPECT_FLOAT_EQ(Fmin(m, 3), 0.15f);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[1][2], 0.15f);
    EXPECT_FLOAT_EQ(m.sections.AreaFan, 0.2f);
}

TEST(Fmin, ARowWithoutADesignationMatchesNoElement)
{
    // A fan section of code 29 keeps the element names it had: none in a new unit.
    std::vector<Variant> unnamed = SectionFields(12, 77, "", 0, 0, 0.30);
    // With an empty Variant as designation, the row matches neither slot of the code-29 section.
    // Both slots stay 0, and only N1 sets the minimum.
    unnamed[2] = Variant(); // empty designation field
    Model m;
    m.catalogue.RsSec = MakeMemoryRecordset(std::vector<std::vector<Variant>>{unnamed, SectionFields(12, 12, "N1", 0, 0, 1.10)});
    m.sections.NSec = 2;
    m.sections.SecType[1] = 29;
    m.sections.SecType[2] = 12;
    ElmtChart(m);
    EXPECT_FLOAT_EQ(Fmin(m, 12), 1.10f);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[1][1], 0);
    EXPECT_FLOAT_EQ(m.sections.ElmArea[1][2], 0);
}

// Positions 1 to 5 hold codes 13, 3, 57, 29 and 14 on circuits 0, 0, 0, 1 and 1. Four of them
// count as fans, and FanPos holds each circuit's later fan: position 3 (code 57) for circuit 0 and
// position 5 for circuit 1.
TEST(chkFan, FanPositionPerCircuitAndCount)
{
    Model m;
    m.sections.NSec = 5;
    const int codes[] = {0, 13, 3, 57, 29, 14};
    const int sides[] = {0, 0, 0, 0, 1, 1};
    for (int i = 1; i <= 5; ++i) {
        m.sections.SecType[i] = static_cast<std::uint8_t>(codes[i]);
        m.sections.SecSide[i] = static_cast<std::uint8_t>(sides[i]);
    }
    chkFan(m);
    EXPECT_EQ(m.sections.FanCount, 4);
    EXPECT_EQ(m.sections.FanPos[0], 3) << "the later fan of the circuit";
    EXPECT_EQ(m.sections.FanPos[1], 5);
}

// Each case lists (code, tier) pairs and the PosRec, Pos45, PosResFan, PosHum, PosMix and TwoTier
// values chkRecup must set, plus whether the exhaust frames and the upper-side combos show. Beside
// recuperator 44, code 45 leaves PosRec at 1 and takes Pos45 and PosMix at 2. Only two tiers
// without a two-tier section show the upper-side combos.
TEST(chkRecup, RecoveryMixingAndHumidifierPositionsAndTheSecondSide)
{
    struct Case {
        const char* name;
        std::vector<test::Placed> list;
        int posRec, pos45, posResFan, posHum, posMix, twoTier;
        bool exhaustShown, upperSideShown;
    };
    const std::vector<Case> cases = {
        {"one section", {{44, 2}}, 0, 0, 0, 0, 0, 0, false, false},
        {"single tier", {{5, 0}, {62, 0}, {13, 0}}, 0, 0, 0, 2, 1, 0, false, false},
        {"recuperator 42", {{3, 0}, {42, 2}, {13, 0}, {13, 1}}, 2, 0, 0, 0, 0, 1, true, false},
        {"mixing 45 alone", {{3, 0}, {45, 2}, {13, 0}, {13, 1}}, 2, 2, 0, 0, 2, 1, true, false},
        {"45 beside a recuperator", {{44, 2}, {45, 2}, {13, 0}, {13, 1}}, 1, 2, 0, 0, 2, 1, true, false},
        {"reserve fan", {{46, 2}, {13, 0}, {13, 1}, {47, 2}}, 1, 0, 4, 0, 0, 1, false, false},
        {"two tiers, no two-tier section", {{13, 0}, {13, 1}}, 0, 0, 0, 0, 0, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Compose(m, c.list);
        m.view.add.Check1 = 1;
        chkRecup(m);
        EXPECT_EQ(m.sections.PosRec, c.posRec);
        EXPECT_EQ(m.sections.Pos45, c.pos45);
        EXPECT_EQ(m.sections.PosResFan, c.posResFan);
        EXPECT_EQ(m.sections.PosHum, c.posHum);
        EXPECT_EQ(m.sections.PosMix, c.posMix);
        EXPECT_EQ(m.sections.TwoTier, c.twoTier);
        EXPECT_EQ(m.view.main.Frame7[1].Visible, c.exhaustShown);
        EXPECT_EQ(m.view.main.Frame8.Visible, c.exhaustShown);
        EXPECT_EQ(m.view.main.Combo1.Visible, c.upperSideShown);
        EXPECT_EQ(m.view.main.Combo4.Visible, c.upperSideShown);
    }
}

// A reserve fan 46 sets TwoTier, clears Check1 and copies circuit 0's supply flow of 8500 into
// circuit 1 and, as text, into Text4[1].
TEST(chkRecup, TheReserveFanCarriesTheSupplyAirFlow)
{
    Model m;
    Compose(m, {{3, 0}, {46, 2}, {13, 0}, {13, 1}});
    m.circuits.AirFlowIn[0] = 8500;
    m.view.add.Check1 = 1;
    chkRecup(m);
    EXPECT_EQ(m.sections.TwoTier, 1);
    EXPECT_EQ(m.view.add.Check1, 0);
    EXPECT_EQ(m.view.main.Text4[1].Text, "8500");
    EXPECT_FLOAT_EQ(m.circuits.AirFlowIn[1], 8500);
}

// With suspended recuperator 54, both Combo5 and Combo6 move from index 0 to the second entry of
// their lists.
TEST(chkRecup, SuspendedRecuperatorTurnsToCeilingMountingAndBottomView)
{
    Model m;
    Compose(m, {{3, 0}, {54, 2}, {13, 0}, {13, 1}});
    m.view.main.Combo5.List = {"Напольный", "Подвесной"};
    m.view.main.Combo5.ListIndex = 0;
    m.view.main.Combo6.List = {"Сбоку", "Снизу"};
    m.view.main.Combo6.ListIndex = 0;
    chkRecup(m);
    EXPECT_EQ(m.view.main.Combo5.ListIndex, 1);
    EXPECT_EQ(m.view.main.Combo6.ListIndex, 1);
}

} // namespace
} // namespace qo
