// Spray humidifier and automatic humidification.
#include "treatment/Humidifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/treatment/ChainUnit.h"
#include "treatment/Calculate.h"
#include "treatment/Psychrometrics.h"

namespace qo::test {
namespace {

// Heater at 1, humidifier at 2, heater at 3, fan at 4; supply 10000 m3/h.
Model HumidifierUnit()
{
    // Element numbers follow positions, so the humidifier is element 2 and the heaters are 1 and
    // 3. The combo lists make ListIndex 1 pick position 1 for the first heating and position 3 for
    // the second.
    Model m;
    m.unit.SizeNo = 12;
    BuildSections(m, {{12, 0, 0, {"N1"}, 1.2f}, {62, 0, 0, {"U1"}, 1.2f}, {12, 0, 0, {"N1"}, 1.2f},
                      {13, 0, 0, {"V1"}, 1.1f}});
    m.sections.PosHum = 2;
    m.sections.AreaFan = 1.1f;
    m.circuits.AirFlowIn = {10000, 0};
    m.circuits.AirFlow = m.circuits.AirFlowIn;
    // The recordset is opened only if the database opened.
    m.catalogue.DbMain = OpenCatalogue(QO_CATALOGUE_DIR, "Qo");
    if (m.catalogue.DbMain) m.catalogue.RsTeplo = m.catalogue.DbMain->OpenRecordset("Teploobm");
    m.view.props.Combo9.List = {"Нет", "1"};
    m.view.props.Combo10.List = {"Нет", "3"};
    return m;
}

constexpr std::uint8_t kHum = 2; // element number of the humidifier

TEST(SprayHumidifier, EfficiencyFromTheFanSectionVelocity)
{
    // AirFlow[0] is set so that the flow over AreaFan gives velocity v. Efficiency falls with
    // velocity, from 95 % at 1 m/s to 79.5 % at 4 m/s.
    for (auto [v, eff] : std::vector<std::pair<float, float>>{{2.5f, 86.6f}, {1.0f, 95.0f}, {4.0f, 79.5f}}) {
        Model m = HumidifierUnit();
        m.circuits.AirFlow[0] = v * 3600 * m.sections.AreaFan;
        m.elements.ElmT2[kHum] = 11.1f;
        m.elements.ElmRH2[kHum] = 77;
        // A preset label text shows that the water figure is left alone while Check4 is off.
        m.view.props.Label107.Text = "kept";
        ScriptedPrompt prompt;
        EXPECT_EQ(SprayHumidifier(m, prompt, 2, 1, kHum, false), HumidifierOutcome::Done);
        EXPECT_FLOAT_EQ(m.elements.ElmEff[kHum], eff) << v;
        // Without the automatic process only the efficiency changes.
        EXPECT_FLOAT_EQ(m.elements.ElmT2[kHum], 11.1f);
        EXPECT_EQ(m.elements.ElmRH2[kHum], 77);
        EXPECT_EQ(m.view.props.Label107.Shown(), "kept");
    }
}

TEST(SprayHumidifier, OutletStateAlongConstantEnthalpy)
{
    // 20 degC at 30 % through 86.4 % efficiency: wet bulb 10.9, outlet 12.1 degC at 85 %, 39 kg/h of water.
    Model m = HumidifierUnit();
    // Check4 turns on the automatic process, so the outlet state and the water label are written.
    // The default 10000 m3/h over 1.1 m2 is about 2.53 m/s, which gives 86.4 %.
    m.view.props.Check4 = 1;
    m.elements.ElmT1[kHum] = 20;
    m.elements.ElmRH1[kHum] = 30;
    ScriptedPrompt prompt;
    EXPECT_EQ(SprayHumidifier(m, prompt, 2, 1, kHum, false), HumidifierOutcome::Done);
    EXPECT_FLOAT_EQ(m.elements.ElmEff[kHum], 86.4f);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[kHum], 12.1f);
    EXPECT_EQ(m.elements.ElmRH2[kHum], 85);
    EXPECT_EQ(m.view.props.Label107.Shown(), "39");
    const float I1 = I_Diagrama(d_Diagrama(P_Diagrama(20), 30), 20);
    // Inlet and outlet enthalpy both equal the inlet value, because the humidifier keeps enthalpy
    // constant.
    EXPECT_FLOAT_EQ(m.elements.ElmI1[kHum], I1);
    EXPECT_FLOAT_EQ(m.elements.ElmI2[kHum], I1);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(SprayHumidifier, OutletHumidityIsCappedAt97)
{
    Model m = HumidifierUnit();
    m.view.props.Check4 = 1;
    m.circuits.AirFlow[0] = 1.0f * 3600 * m.sections.AreaFan; // 95 % efficiency
    m.elements.ElmT1[kHum] = 25;
    m.elements.ElmRH1[kHum] = 90;
    ScriptedPrompt prompt;
    SprayHumidifier(m, prompt, 2, 1, kHum, false);
    // At 95 % efficiency from 25 degC air at 90 %, the outlet humidity is held at 97.
    EXPECT_EQ(m.elements.ElmRH2[kHum], 97);
}

TEST(SprayHumidifier, ColdOutletIsReportedExceptInTheDirectDriveStage)
{
    for (bool directDrive : {false, true}) {
        Model m = HumidifierUnit();
        m.view.props.Check4 = 1;
        m.run.ElmCalcRun = 1;
        m.elements.ElmT1[kHum] = 4;
        m.elements.ElmRH1[kHum] = 60;
        ScriptedPrompt prompt;
        // The outcome stays Done even with an outlet below 3 degC. Outside the direct-drive stage
        // one message is shown and ElmCalcRun is cleared.
        EXPECT_EQ(SprayHumidifier(m, prompt, 2, 1, kHum, directDrive), HumidifierOutcome::Done);
        EXPECT_LT(m.elements.ElmT2[kHum], 3);
        EXPECT_EQ(prompt.shown.size(), directDrive ? 0u : 1u);
        EXPECT_EQ(m.run.ElmCalcRun, directDrive ? 1 : 0);
    }
}

TEST(SprayHumidifier, LinksTheChosenHeaters)
{
    Model m = HumidifierUnit();
    m.view.props.Check4 = 1;
    m.view.props.Combo9.ListIndex = 1;
    m.view.props.Combo10.ListIndex = 1;
    // These texts become the first heater's inlet temperature and humidity, while that heater's
    // outlet (30 degC, 6 %) becomes the humidifier inlet.
    m.view.props.Text25 = "-28";
    m.view.props.Text24 = "55";
    m.elements.ElmT2[1] = 30;
    m.elements.ElmRH2[1] = 6;
    ScriptedPrompt prompt;
    SprayHumidifier(m, prompt, 2, 1, kHum, false);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[kHum], 30);
    EXPECT_EQ(m.elements.ElmRH1[kHum], 6);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[1], -28); // the first heating's process inlet, from the next pass on
    EXPECT_EQ(m.elements.ElmRH1[1], 55);
    EXPECT_EQ(m.sections.ElmUser[1][1], 1);
    EXPECT_EQ(m.sections.ElmUser[2][1], 1);
    EXPECT_EQ(m.view.props.Combo9.Tag, "1");
    EXPECT_EQ(m.view.props.Combo10.Tag, "1");
    // After one call both combo tags read 1 and the first heater and the humidifier are marked as
    // edited, but the second heating at position 3 is not.
    EXPECT_EQ(m.sections.ElmUser[3][1], 0);
}

TEST(SprayHumidifier, DryInletEndsTheChainAsAFailure)
{
    for (bool directDrive : {false, true}) {
        Model m = HumidifierUnit();
        m.view.props.Check4 = 1;
        m.run.ElmCalcRun = 1;
        m.elements.ElmT1[kHum] = 20;
        m.elements.ElmRH1[kHum] = 0;
        ScriptedPrompt prompt;
        // A zero inlet humidity ends with InletDry. Outside the direct-drive stage it also shows
        // the message, clears ElmCalcRun and sets dPWarn.
        EXPECT_EQ(SprayHumidifier(m, prompt, 2, 1, kHum, directDrive), HumidifierOutcome::InletDry);
        EXPECT_EQ(prompt.texts(), directDrive ? std::vector<std::string>{}
                                              : std::vector<std::string>{"Ошибка в параметрах увлажнителя!"});
        EXPECT_EQ(m.run.ElmCalcRun, directDrive ? 1 : 0);
        EXPECT_EQ(m.run.dPWarn, directDrive ? 0 : 1);
    }
}

// The passes of the automatic humidification with a stand-in for the rerun
// that records the state it was started with.
class AutoHumidificationTest : public ::testing::Test {
protected:
    // The first heating is chosen and linked by tag, the target humidity is 60 %, and the first
    // heater runs from -28 to 12 degC.
    void SetUp() override
    {
        m = HumidifierUnit();
        m.view.props.Check4 = 1;
        m.view.props.Combo9.ListIndex = 1;
        m.view.props.Combo9.Tag = "1";
        m.view.props.Combo10.Tag = "1";
        m.view.props.Text27 = "60";
        m.run.ElmCalcRun = 1;
        m.elements.ElmT1[1] = -28;
        m.elements.ElmT2[1] = 12;
    }

    // Each call records the first heater's outlet and HumPreheatSet × 10 + HumRerun2 as they stand
    // during the rerun, so 10 means only the preheat flag and 11 means both. It then applies the
    // effect and reports success.
    std::function<bool()> Rerun(std::function<void()> effect = {})
    {
        return [this, effect] {
            reruns.push_back(m.elements.ElmT2[1]);
            flagsDuringRerun.push_back(m.view.props.HumPreheatSet * 10 + m.view.props.HumRerun2);
            if (effect) effect();
            return true;
        };
    }

    Model m;
    std::vector<float> reruns;
    std::vector<int> flagsDuringRerun;
};

TEST_F(AutoHumidificationTest, TargetReachedNeedsNoRerun)
{
    // The outlet humidity is already at the 60 % target, so no pass is needed.
    m.elements.ElmRH2[kHum] = 60;
    AutomaticHumidification(m, Rerun());
    EXPECT_TRUE(reruns.empty());
    EXPECT_EQ(m.run.ElmCalcRun, 1);
    EXPECT_EQ(m.view.props.HumPreheatSet, 0);
}

TEST_F(AutoHumidificationTest, LowersTheFirstHeatingByOneDegreeUntilTheTarget)
{
    m.elements.ElmRH2[kHum] = 50;
    // Each rerun adds 4 %, giving 50, 54, 58 and 62. That takes three reruns, with the outlet
    // lowered 12 → 11 → 10 → 9 before each one.
    AutomaticHumidification(m, Rerun([this] { m.elements.ElmRH2[kHum] += 4; }));
    EXPECT_EQ(reruns, (std::vector<float>{11, 10, 9}));
    EXPECT_EQ(flagsDuringRerun, (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(m.sections.ElmUser[1][1], 1);
    EXPECT_EQ(m.run.ElmCalcRun, 1);
    EXPECT_EQ(m.view.props.HumPreheatSet, 0);
    EXPECT_EQ(m.view.props.HumRerun2, 0);
}

TEST_F(AutoHumidificationTest, StopsAtSixPasses)
{
    // The humidity never changes, so six passes take the outlet from 30 to 24. Reaching the pass
    // limit leaves ElmCalcRun set.
    m.elements.ElmT2[1] = 30;
    AutomaticHumidification(m, Rerun());
    EXPECT_EQ(reruns.size(), 6u);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[1], 24);
    EXPECT_EQ(m.run.ElmCalcRun, 1);
}

TEST_F(AutoHumidificationTest, FirstHeatingAtSixDegreesCannotBeLowered)
{
    // An outlet already at 6 degC leaves no room to lower it: there is no rerun, and ElmCalcRun is
    // cleared.
    m.elements.ElmT2[1] = 6;
    AutomaticHumidification(m, Rerun());
    EXPECT_TRUE(reruns.empty());
    EXPECT_EQ(m.run.ElmCalcRun, 0);
}

TEST_F(AutoHumidificationTest, FailedHeatingEndsThePasses)
{
    // The rerun flags the first heater's coil, which ends the passes after one and counts as a
    // failure.
    AutomaticHumidification(m, Rerun([this] { m.elements.CoilFlg[1] = 1; }));
    EXPECT_EQ(reruns.size(), 1u);
    EXPECT_EQ(m.run.ElmCalcRun, 0);
    EXPECT_EQ(m.view.props.HumPreheatSet, 0);
}

TEST_F(AutoHumidificationTest, SecondHeatingLowersTheFirstByTwoTenths)
{
    m.view.props.Combo10.ListIndex = 1;
    const std::uint8_t h2 = 3;
    m.elements.ElmT1[h2] = 10;
    m.elements.ElmT2[h2] = 12; // less than 3 K to give
    m.elements.ElmRH2[h2] = 40;
    // Each rerun cools the second heater's inlet by 0.5 K, from 10 to 9 after two reruns, where
    // its outlet of 12 is 3 K above. Meanwhile the first heating drops 0.2 K per pass: 12 → 11.8 →
    // 11.6.
    AutomaticHumidification(m, Rerun([&] { m.elements.ElmT1[h2] -= 0.5f; }));
    EXPECT_EQ(reruns, (std::vector<float>{11.8f, 11.6f}));
    EXPECT_EQ(flagsDuringRerun, (std::vector<int>{11, 11}));
    EXPECT_EQ(m.view.props.HumRerun2, 0);
    EXPECT_EQ(m.view.props.HumPreheatSet, 0);
    EXPECT_EQ(m.run.ElmCalcRun, 1);
}

TEST_F(AutoHumidificationTest, UnlinkedHeatingOrRefusedRerunIsIncomplete)
{
    m.view.props.Combo9.Tag = ""; // the chain has not linked the first heating
    AutomaticHumidification(m, Rerun());
    EXPECT_TRUE(reruns.empty());
    EXPECT_EQ(m.run.ElmCalcRun, 0);

    m.view.props.Combo9.Tag = "1";
    m.run.ElmCalcRun = 1;
    // A rerun that returns false also ends as incomplete, with the preheat flag cleared.
    AutomaticHumidification(m, [] { return false; });
    EXPECT_EQ(m.run.ElmCalcRun, 0);
    EXPECT_EQ(m.view.props.HumPreheatSet, 0);
}

TEST(AutomaticHumidificationChain, ReachesTheTargetThroughWholeReruns)
{
    Model m = HumidifierUnit();
    m.view.props.Check4 = 1;
    m.view.props.Combo9.ListIndex = 1;
    m.view.props.Combo10.ListIndex = 0;
    m.view.props.Text27 = "72";
    ScriptedPrompt prompt;
    Command2_Click(m, prompt);
    Command2_Click(m, prompt); // the first heating's process inlet takes effect from here on
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
    EXPECT_EQ(m.run.ElmCalcRun, 1);
    // The passes stop once the humidifier outlet reaches the 72 % target.
    EXPECT_GE(m.elements.ElmRH2[kHum], 72);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[1], -28);
    // The humidifier inlet follows the first heater's lowered outlet.
    EXPECT_FLOAT_EQ(m.elements.ElmT1[kHum], m.elements.ElmT2[1]);
    EXPECT_EQ(m.sections.ElmUser[1][1], 1);
    EXPECT_EQ(m.view.props.Combo9.Tag, "1");
    EXPECT_EQ(m.view.props.HumPreheatSet, 0);
    EXPECT_EQ(m.view.props.HumRerun2, 0);
    // The first heating's outlet is a whole number of degrees, lowered from its full capacity
    // (42 degC from -28 degC) in steps of 1 K by the nested reruns.
    EXPECT_FLOAT_EQ(m.elements.ElmT2[1], std::round(m.elements.ElmT2[1]));
    EXPECT_LT(m.elements.ElmT2[1], 40);
    EXPECT_GT(m.elements.ElmT2[1], 6);
}

TEST(AutomaticHumidificationChain, SecondHeatingGetsItsThreeDegreesBackInSmallSteps)
{
    Model m = HumidifierUnit();
    m.view.props.Check4 = 1;
    m.view.props.Combo9.ListIndex = 1;
    m.view.props.Combo10.ListIndex = 1;
    m.view.props.Text27 = "100"; // never reached: the passes end on the second heating's margin
    m.view.props.Text26 = "15";  // the second heating's outlet
    ScriptedPrompt prompt;
    Command2_Click(m, prompt);
    Command2_Click(m, prompt);
    const std::uint8_t h2 = 3;
    EXPECT_EQ(m.run.ElmCalcRun, 1);
    // The second heating keeps the 15 degC outlet from Text26 and takes the humidifier's outlet as
    // its inlet.
    EXPECT_FLOAT_EQ(m.elements.ElmT2[h2], 15);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[h2], m.elements.ElmT2[kHum]); // the humidifier's outlet air
    // Its rise over that inlet is at least 3 K when the passes end.
    EXPECT_LE(m.elements.ElmT1[h2] + 3, m.elements.ElmT2[h2]);
    EXPECT_EQ(m.sections.ElmUser[3][1], 1);
    // The first heater's outlet is a whole number of tenths, as its 0.2 K steps keep it.
    const float tenths = m.elements.ElmT2[1] * 10;
    EXPECT_FLOAT_EQ(tenths, std::round(tenths));
    EXPECT_EQ(m.view.props.HumPreheatSet, 0);
    EXPECT_EQ(m.view.props.HumRerun2, 0);
}

} // namespace
} // namespace qo::test
