// Heating lists of the humidifier page, the Default button and the channel
// coil water flow.
#include "treatment/HeatingLists.h"
#include "treatment/ElementDefaults.h"
#include "treatment/Psychrometrics.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/treatment/ChainUnit.h"

namespace qo::test {
namespace {

using Items = std::vector<std::string>;

TEST(HeatingLists, HeatersBeforeAndAfterTheHumidifier)
{
    Model m;
    BuildSections(m, {{6, 0, 0, {"F5"}, 1}, {12, 0, 0, {"N1"}, 1}, {10, 0, 0, {"C1"}, 1}, {62, 0, 0, {"U1"}, 1},
                      {13, 0, 0, {"V1"}, 1}, {26, 0, 0, {"F5", "N1"}, 1}});
    // With the humidifier at position 4, heater positions before it go to Combo9 and those after
    // it go to Combo10, as text after "Нет". Position 6 counts even though its heater is its
    // second entry, and the cooler at position 3 is not listed.
    m.sections.PosHum = 4;
    m.view.props.Combo9.ListIndex = 1;
    m.view.props.Combo10.Tag = "2";
    // chkHeaters refills both lists and sets each ListIndex to -1.
    chkHeaters(m);
    EXPECT_EQ(m.view.props.Combo9.List, (Items{"Нет", "2"}));
    EXPECT_EQ(m.view.props.Combo10.List, (Items{"Нет", "6"}));
    EXPECT_EQ(m.view.props.Combo9.ListIndex, -1);
    EXPECT_EQ(m.view.props.Combo10.ListIndex, -1);
    EXPECT_EQ(m.view.props.Combo10.Tag, "2"); // clearing the list keeps the tag

    m.unit.LangEng = 1; // "Нет" in either language
    m.sections.PosHum = 0;  // no humidifier: every heater is a second heating
    chkHeaters(m);
    EXPECT_EQ(m.view.props.Combo9.List, (Items{"Нет"}));
    EXPECT_EQ(m.view.props.Combo10.List, (Items{"Нет", "2", "6"}));
}

TEST(HeatingLists, UnitWithoutWaterHeaters)
{
    Model m;
    // Neither the code 48 section nor the humidifier adds a position, so each list keeps only
    // "Нет".
    BuildSections(m, {{48, 0, 0, {"E1"}, 1}, {62, 0, 0, {"U1"}, 1}});
    m.sections.PosHum = 2;
    chkHeaters(m);
    EXPECT_EQ(m.view.props.Combo9.List, (Items{"Нет"}));
    EXPECT_EQ(m.view.props.Combo10.List, (Items{"Нет"}));
}

TEST(DefaultButton, ResetsTheEditedElementsOfTheCurrentSectionOnly)
{
    Model m = ChainUnit();
    for (int i : {kHeater, kSecondHeater}) {
        m.sections.ElmUser[i][1] = 1;
        m.elements.ElmT2[m.sections.ElmNo[i][1]] = 33;
    }
    m.sections.CurSec = kHeater;
    ScriptedPrompt prompt;
    // Command4_Click sets the button flag back to 0. Only kHeater, the current section, loses its
    // edit, while the unedited kExhaustHeater also gets the default 20.
    Command4_Click(m, prompt);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[m.sections.ElmNo[kHeater][1]], 20);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[m.sections.ElmNo[kSecondHeater][1]], 33);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[m.sections.ElmNo[kExhaustHeater][1]], 20);
    EXPECT_EQ(m.view.props.Command4, 0);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(ChannelCoilWaterFlow, FlowOrNothing)
{
    // The result is the first argument times 3600, divided by the fourth argument, by 4.19 and by
    // the second minus the third: 100 × 3600 / 960 / 4.19 / 20 ≈ 4.47. A zero difference or a zero
    // fourth argument gives no value.
    const auto G = frmPropVOV::GRaschet(100, 90, 70, 960);
    ASSERT_TRUE(G);
    EXPECT_DOUBLE_EQ(*G, 100.0 * 3600 / 960 / 4.19 / 20);
    EXPECT_NEAR(*G, 4.47, 0.005);
    EXPECT_LT(*frmPropVOV::GRaschet(100, 70, 90, 998), 0); // no sign rule
    EXPECT_FALSE(frmPropVOV::GRaschet(100, 70, 70, 960));
    EXPECT_FALSE(frmPropVOV::GRaschet(100, 90, 70, 0));
}

} // namespace
} // namespace qo::test
