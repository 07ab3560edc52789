/*
 * Runs PropCalculate on the chain sample unit with the heater page open. It checks that the host
 * gets drops and then name, that no prompt appears, and that Text3 and Label21 are refreshed from
 * the heater element's CoilQ and CoilGw.
 */
#include <gtest/gtest.h>

#include "../treatment/ChainUnit.h"
#include "PropTestUnit.h"
#include "numbers/Numbers.h"
#include "properties/PropCalculate.h"
#include "properties/SectionTabs.h"

namespace qo {
namespace {

TEST(PropCalculate, RunsTheChainAndWhatItAsksForShowingTheResults)
{
    Model m = test::ChainUnit();
    ASSERT_TRUE(m.catalogue.RsTeplo) << "sample catalogue Qo.db";
    ScriptedPrompt prompt;
    test::RecordingHost host;
    m.view.props.TabStrip1.List.assign(m.sections.NSec, "");
    m.view.props.TabStrip1.ListIndex = test::kHeater - 1;
    // The heater tab is opened first so the test can watch Text3 go from empty to the calculated
    // capacity.
    TabStrip1_Click(m, prompt);
    EXPECT_EQ(m.view.props.Text3.Shown(), ""); // not calculated yet: no capacity shown

    PropCalculate(m, prompt, host);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
    EXPECT_EQ(host.calls, (std::vector<std::string>{"drops", "name"}));
    const auto e = m.sections.ElmNo[test::kHeater][1];
    EXPECT_GT(m.elements.CoilQ[e], 0.0f);
    // The element page shows the heater's new results.
    EXPECT_EQ(m.view.props.Text3.Shown(), Format(m.elements.CoilQ[e], 1));
    EXPECT_EQ(m.view.props.Label21.Shown(), SingleText(m.elements.CoilGw[e]));
}

} // namespace
} // namespace qo
