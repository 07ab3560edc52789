/*
 * Drives the properties window's element pages on a unit built by test::PropUnit from nine section
 * codes, where section 2 is code 6 as one test notes. Show rebuilds Combo7's entries and their
 * pages from ElementEntries for the section's code and language, selects one and runs
 * Combo7_Click. The tests then read controls back by name through FindPropControl, checking which
 * frames and labels are visible or enabled and the text each shows. Model fields set before Show
 * stand in for calculated results, humidifier position, tiers and calculation state.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PropTestUnit.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"

namespace qo {
namespace {

// Fixture whose one model is shared by Show and the readers. A test may call Show several times,
// and each call lays the page out afresh from the current model.
class ElementPagesTest : public ::testing::Test {
protected:
    // Shows section `sec` with entry `entry` of its list chosen.
    void Show(int sec, int entry)
    {
        m.sections.CurSec = static_cast<std::uint8_t>(sec);
        // The list and its page map are cleared together so Combo7Pages[i] always belongs to
        // List[i], whatever the previous section held.
        m.view.props.Combo7.List.clear();
        m.view.props.Combo7Pages.clear();
        for (const ElementEntry& e : ElementEntries(m.sections.SecType[sec], m.unit.LangEng)) {
            m.view.props.Combo7.List.push_back(e.name);
            m.view.props.Combo7Pages.push_back(e.page);
        }
        // ListIndex is set before the click, since Combo7_Click lays out the entry that is
        // selected.
        m.view.props.Combo7.ListIndex = entry;
        Combo7_Click(m);
    }
    const PropControl& Control(const char* name)
    {
        const PropControl* control = FindPropControl(m.view.props, name);
        EXPECT_NE(control, nullptr) << name;
        // A missing control has already failed the EXPECT_NE; the static empty control keeps the
        // returned reference valid after return.
        static const PropControl none;
        return control != nullptr ? *control : none;
    }
    // A control whose Visible or Enabled was never set counts as true, so a false here means the
    // page set it.
    bool Visible(const char* control) { return Control(control).Visible.value_or(true); }
    bool Enabled(const char* control) { return Control(control).Enabled.value_or(true); }
    std::string Text(const char* control) { return Control(control).Shown(); }
    // Element slots are 1-based: list entry k of Show shows ElmNo[sec][k + 1], as in Elm(1, 2)
    // with Show(1, 1).
    std::uint8_t Elm(int sec, int slot) { return m.sections.ElmNo[sec][slot]; }

    Model m = test::PropUnit({1, 6, 48, 12, 11, 8, 44, 62, 5});
};

TEST_F(ElementPagesTest, HeaterPageShowsTheElementsValues)
{
    const auto e = Elm(1, 2);
    m.elements.ElmT1[e] = -26;
    m.elements.ElmT2[e] = 18.5f;
    m.elements.ElmTw1[e] = 95;
    m.elements.ElmTw2[e] = 70;
    m.elements.ElmRows[e] = 2;
    m.elements.CoilQ[e] = 12.345f;
    m.elements.CoilGw[e] = 0.43f;
    m.elements.CoilDPw[e] = 3.1f;
    m.sections.SecName[1] = "P1";
    Show(1, 1);
    EXPECT_EQ(m.sections.SecChg[1], 1);
    EXPECT_EQ(m.run.PropElmSw, 0);
    // Of Frame1_0 to Frame1_7, only Frame1_2 is shown for this heater page.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Visible(("Frame1_" + std::to_string(k)).c_str()), k == 2) << k;
    EXPECT_EQ(Text("Text2_0"), "-26");
    EXPECT_EQ(Text("Text2_1"), "18.5");
    EXPECT_EQ(Text("Text5_0"), "95");
    EXPECT_EQ(Text("Text12"), "2");
    // Capacity is shown to one decimal: 12.345 kW reads "12.3".
    EXPECT_EQ(Text("Text3"), "12.3");
    EXPECT_EQ(Text("Label21"), "0.43");
    EXPECT_EQ(Text("Label14"), "Обозначение: P1");
    EXPECT_EQ(Text("Frame1_2"), "Водяной воздухонагреватель");
    EXPECT_EQ(m.view.props.Picture1Chart, PropChart::Element);
}

TEST_F(ElementPagesTest, NoHumidifierHidesTheHumidityAndClearsTheSwitch)
{
    m.sections.PosHum = 0;
    m.view.props.Check4 = 1;
    Show(1, 1);
    // PosHum 0 means the unit has no humidifier, so its humidity controls hide and Check4 is
    // cleared to 0.
    for (const char* c : {"Text23", "Label91", "Label97", "Label98"}) EXPECT_FALSE(Visible(c)) << c;
    EXPECT_EQ(m.view.props.Check4, 0);
}

TEST_F(ElementPagesTest, HeaterOfTheHumidificationProcessIsLocked)
{
    m.sections.PosHum = 8;
    m.view.props.Combo10.List = {"Нет", "4"};
    // Combo10 picks entry "4", the section Show(4, 0) then displays. With Check4 set, that
    // heater's temperatures and Text23 are locked, and clearing Check4 unlocks them.
    m.view.props.Combo10.ListIndex = 1;
    m.view.props.Check4 = 1;
    Show(4, 0);
    for (const char* c : {"Text2_0", "Text2_1", "Text23"}) EXPECT_FALSE(Enabled(c)) << c;
    m.view.props.Check4 = 0;
    Show(4, 0);
    for (const char* c : {"Text2_0", "Text2_1", "Text23"}) EXPECT_TRUE(Enabled(c)) << c;
}

TEST_F(ElementPagesTest, ASlotWithoutAnElementShowsItsPageOnly)
{
    Show(1, 1);
    const std::string designation = Text("Label14");
    // The second entry of section 2 has no element: its frame shows, but PropElmSw stays 0 and
    // Label14 keeps the designation of the page before.
    Show(2, 1); // code 6: "Top", "Filter"; only one element
    EXPECT_TRUE(Visible("Frame1_1"));
    EXPECT_EQ(m.run.PropElmSw, 0);
    EXPECT_EQ(Text("Label14"), designation);
}

TEST_F(ElementPagesTest, ElectricHeaterThenWaterHeater)
{
    m.unit.LangEng = 1;
    Show(3, 0);
    EXPECT_EQ(Text("Frame1_2"), "Electrical heater");
    // The electric heater page hides the water frames, row label and rows box that the water
    // heater page shows.
    for (const char* c : {"Frame3", "Frame4", "Label63", "Text12"}) EXPECT_FALSE(Visible(c)) << c;
    Show(4, 0);
    EXPECT_EQ(Text("Frame1_2"), "Water Heater");
    for (const char* c : {"Frame3", "Frame4", "Label63", "Text12"}) EXPECT_TRUE(Visible(c)) << c;
    EXPECT_EQ(Text("Label14").rfind("Name: ", 0), 0u);
}

TEST_F(ElementPagesTest, DirectExpansionCoolerShowsTheRefrigerantFrame)
{
    Show(5, 0);
    EXPECT_TRUE(Visible("Frame14"));
    EXPECT_FALSE(Visible("Frame5"));
    EXPECT_FALSE(Visible("Frame6"));
    EXPECT_TRUE(Visible("Text13"));
    // Section 6's entry 1 swaps them back: Frame5 instead of the refrigerant Frame14.
    Show(6, 1);
    EXPECT_FALSE(Visible("Frame14"));
    EXPECT_TRUE(Visible("Frame5"));
}

TEST_F(ElementPagesTest, AirFrameReadsTheDropOfTheSlotShown)
{
    m.sections.SecDP2[1][1] = 11;
    m.sections.SecDP2[1][2] = 22;
    m.sections.SecDP2[1][3] = 33;
    m.sections.DropsWorked = true;
    m.sections.ElmArea[1][2] = 1;
    // Face velocity of slot 2 is 7200 m3/h / 3600 / 1 m2 = 2.0 m/s in Label12. Label32 takes
    // SecDP2[1][2], giving 22.0.
    m.circuits.AirFlow[0] = 7200;
    Show(1, 1);
    EXPECT_EQ(Text("Label32"), "22.0");
    EXPECT_EQ(Text("Label12"), "2.0");
    EXPECT_FALSE(Visible("Label11"));
}

// Drops not worked out since the last reset (none yet, or an invalidation
// reset them) show no zero, on one stream and on both; the face velocities,
// which the flows and the slot's area alone give, show all the same.
TEST_F(ElementPagesTest, AirFrameShowsTheVelocitiesBeforeTheDropsAreWorkedOut)
{
    m.sections.ElmArea[1][2] = 1;
    m.sections.ElmArea[7][1] = 0.5f;
    m.circuits.AirFlow = {3600, 7200};
    Show(1, 1);
    EXPECT_EQ(Text("Label32"), "");
    // 3600 m3/h through 1 m2 gives 1.0 m/s, though DropsWorked is false and Label32 stays empty.
    EXPECT_EQ(Text("Label12"), "1.0");
    // Two tiers put the recovery on both streams, so Label11 appears: 3600 and 7200 m3/h through
    // 0.5 m2 give 2.0 and 4.0 m/s.
    m.sections.SecTier[7] = 2;
    m.sections.PosRec = 7;
    Show(7, 0);
    EXPECT_TRUE(Visible("Label11"));
    for (const char* label : {"Label32", "Label11"}) EXPECT_EQ(Text(label), "") << label;
    EXPECT_EQ(Text("Label12"), "2.0");
    EXPECT_EQ(Text("Label19"), "4.0");
}

TEST_F(ElementPagesTest, RecoveryAcrossBothTiersShowsBothStreams)
{
    m.sections.SecTier[7] = 2;
    m.sections.PosRec = 7;
    // RecDP holds one drop per stream, shown as 80.0 in Label32 and 95.0 in Label11.
    m.circuits.RecDP = {80, 95};
    m.sections.DropsWorked = true;
    m.circuits.AirFlow = {3600, 7200};
    m.sections.ElmArea[7][1] = 0.5f;
    Show(7, 0);
    EXPECT_TRUE(Visible("Label11"));
    EXPECT_EQ(Text("Label32"), "80.0");
    EXPECT_EQ(Text("Label11"), "95.0");
    EXPECT_EQ(Text("Label12"), "2.0");
    EXPECT_EQ(Text("Label19"), "4.0");
    EXPECT_FALSE(Visible("Text14")); // a regenerator shows no humidities
}

TEST_F(ElementPagesTest, FailedHeaterEmptiesOnlyTheHeaterResults)
{
    const auto e = Elm(6, 1);
    // CoilFlg 1 empties Text3, while Text1 still reads the element's 5.
    m.elements.CoilFlg[e] = 1;
    m.elements.CoilQ[e] = 5;
    Show(6, 0);
    EXPECT_EQ(Text("Text3"), "");
    EXPECT_EQ(Text("Text1"), "5");
}

TEST_F(ElementPagesTest, HumidifierHeatingBeyondTheRebuiltListFallsBackToNone)
{
    m.sections.PosHum = 8;
    // Index 9 lies past the rebuilt Combo9 list, so the page resets ElmOpt[8][1] to 0 and selects
    // "Нет" at index 0.
    m.elements.ElmOpt[8][1] = 9; // the list holds "Нет" and the heaters at 1, 4 and 6
    m.elements.ElmOpt[8][2] = 0;
    Show(8, 0);
    EXPECT_EQ(m.elements.ElmOpt[8][1], 0);
    EXPECT_EQ(m.view.props.Combo9.ListIndex, 0);
    EXPECT_EQ(m.view.props.Combo9.List.front(), "Нет");
    EXPECT_TRUE(Visible("Frame1_7"));
}

// The mixed air and the humidifier's states are the treatment chain's: empty
// until the chain worked the elements out, then the elements' values.
TEST_F(ElementPagesTest, ChainStatesShowOnceTheChainWorkedThemOut)
{
    m.sections.PosHum = 8;
    const auto mix = Elm(9, 1), humidifier = Elm(8, 1);
    m.elements.ElmTw1[mix] = 12.5f;
    m.elements.ElmT1[humidifier] = 20;
    m.elements.ElmEff[humidifier] = 85;
    m.elements.ElmT2[humidifier] = 14;
    m.elements.ElmRH1[humidifier] = 10;
    m.elements.ElmRH2[humidifier] = 90;
    const std::pair<int, std::vector<std::pair<const char*, const char*>>> pages[] = {
        {9, {{"Label36", "12.5"}}},
        {8, {{"Label105", "20"}, {"Label83", "85"}, {"Label94", "14"}, {"Label106", "10"}, {"Label96", "90"}}}};
    // The same pages are shown first with ChainWorked false, when every label is empty, then true,
    // when each shows its element value.
    for (bool worked : {false, true}) {
        m.elements.ChainWorked = worked;
        for (const auto& [sec, labels] : pages) {
            Show(sec, 0);
            for (const auto& [label, value] : labels) EXPECT_EQ(Text(label), worked ? value : "") << label << " " << worked;
        }
    }
}

TEST_F(ElementPagesTest, DuringACalculationTheChartStays)
{
    // With InCalc set, Combo7_Click leaves Picture1Chart at None but still shows the page's frame.
    m.run.InCalc = 1;
    Show(9, 0);
    EXPECT_EQ(m.view.props.Picture1Chart, PropChart::None);
    EXPECT_TRUE(Visible("Frame1_5"));
}

// A coil not calculated since the unit was opened shows empty results, not
// a capacity of 0.0 kW.
TEST_F(ElementPagesTest, UncalculatedCoilShowsNoResults)
{
    const auto e = Elm(4, 1);
    // With all four coil results zero the results show empty. Once CoilQ is 10 and CoilGw 0.4,
    // Text3 reads "10.0".
    m.elements.CoilQ[e] = m.elements.CoilGw[e] = m.elements.CoilDPw[e] = m.elements.CoilRes4[e] = 0;
    Show(4, 0);
    for (const char* result : {"Text3", "Label21", "Label15", "Label23"}) EXPECT_EQ(Text(result), "") << result;
    m.elements.CoilQ[e] = 10;
    m.elements.CoilGw[e] = 0.4f;
    Show(4, 0);
    EXPECT_EQ(Text("Text3"), "10.0");
}

} // namespace
} // namespace qo
