// The air state behind a duct-line or compact cooler.
#include <gtest/gtest.h>

#include "treatment/ChannelCooler.h"

namespace qo {
namespace {

TEST(ChannelCooler, ReachableDutyWritesTheOutletState)
{
    Model m;
    ScriptedPrompt prompt;
    // InCalc 1 marks a calculation run; the last test shows that a run changes how an oversized
    // duty is reported.
    m.run.InCalc = 1;
    EXPECT_EQ(OhlVOV(m, prompt, 28, 20, 10, 50, 2.5f, 1), CoolerStatus::Reachable);
    // Cooling lowers the enthalpy from ElmI1 to ElmI2, and the outlet humidity rises above the
    // inlet's 50 % without passing saturation at 100.
    EXPECT_GT(m.elements.ElmI1[1], m.elements.ElmI2[1]);
    EXPECT_GT(m.elements.ElmRH2[1], 50);
    EXPECT_LE(m.elements.ElmRH2[1], 100);
    EXPECT_LT(m.elements.CoilTlim, 20);
}

TEST(ChannelCooler, UnreachableOutletClearsTheLoadAndKeepsTheOutletState)
{
    Model m;
    ScriptedPrompt prompt;
    // These values are set beforehand so the test can show that an unreachable outlet zeroes only
    // CoilQ and leaves the outlet enthalpy and humidity as they were.
    m.elements.CoilQ[1] = 12;
    m.elements.ElmRH2[1] = 77;
    m.elements.ElmI2[1] = 33;
    EXPECT_EQ(OhlVOV(m, prompt, 28, -5, 10, 50, 2.5f, 1), CoolerStatus::Unreachable);
    EXPECT_EQ(m.elements.CoilQ[1], 0);
    EXPECT_EQ(m.elements.ElmRH2[1], 77);
    EXPECT_EQ(m.elements.ElmI2[1], 33);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(ChannelCooler, AFarTooLargeCoilIsReportedOnlyOutsideARun)
{
    // The same duty runs outside and inside a run: with InCalc 0 it comes back Oversized with one
    // message, and with InCalc 1 it passes as Reachable with no message.
    for (std::uint8_t inCalc : {0, 1}) {
        Model m;
        ScriptedPrompt prompt;
        m.run.InCalc = inCalc;
        const CoolerStatus status = OhlVOV(m, prompt, 28, 27, 9, 50, 2.5f, 1);
        EXPECT_EQ(status, inCalc == 0 ? CoolerStatus::Oversized : CoolerStatus::Reachable);
        EXPECT_EQ(prompt.shown.size(), inCalc == 0 ? 1u : 0u);
    }
}

} // namespace
} // namespace qo
