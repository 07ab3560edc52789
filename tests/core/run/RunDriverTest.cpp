/*
 * Runs mnuRun_Click on sample-catalogue units built by SampleUnits and checks the RunOutcome, the
 * prompt texts, the labels and the model state afterward. It covers stops by size, configuration,
 * missing solutions, out-of-range inputs and bad settings, plus the repair of empty or invalid
 * boxes, the compact unit's supply-pick wait, the axial family, and the duct line without its
 * series file.
 */
#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"
#include "inputs/MainInputs.h"
#include "unit/AirFlowEntry.h"
#include "unit/SupplyPickWait.h"

namespace qo {
namespace {

// A stopped run is over: the running flag is down, as after a run that ended.
TEST(RunDriver, StopsEndTheRunAndLeaveTheDefaultPointer)
{
    struct Case {
        const char* what;
        int sizeIndex;
        const char* flow;
        bool removeFan;
    };
    // The first case asks 90000 m3/h of the last size entry. The second drops the last section,
    // which the wizard places as the fan.
    const Case cases[] = {
        {"size: flow above the largest size", 7, "90000", false},
        {"configuration: no fan section", 3, "10000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = test::WizardUnit(c.flow, "300", false, c.sizeIndex);
        if (c.removeFan) --m.sections.NSec;
        ScriptedPrompt prompt;
        // Both stops show one message, clear RunOnce and the busy pointer, and set the label to
        // "not calculated".
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        EXPECT_EQ(prompt.texts().size(), 1u);
        EXPECT_EQ(m.run.RunOnce, 0);
        EXPECT_FALSE(m.view.main.MousePointerBusy);
        EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
    }
}

TEST(RunDriver, OneTierWithoutASolutionStopsWithoutSuccess)
{
    Model m = test::WizardUnit("10000", "300");
    // Entry 1 of the method list is frequency regulation.
    m.view.props.Combo2.ListIndex = 1;
    m.view.props.Text19 = "0.1"; // no motor is that small
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Нет вариантов. Попробуйте изменить критерии подбора!"});
    EXPECT_EQ(m.view.main.Label4, "Нет вариантов");
    EXPECT_EQ(m.run.CalcOk(), 0);
    // No fan mark and no filled box remain after the failed selection.
    EXPECT_TRUE(m.circuits.FanMark[0].empty());
    EXPECT_EQ(m.view.main.Text2[0].Text, "");
}

// The supply circuit found its fan, the exhaust none: the unit has no
// solution, and nothing of the supply's stays.
TEST(RunDriver, TwoTierRunReportsTheFailureOfTheSecondCircuit)
{
    Model m = test::TwoTierUnit("10000", "300");
    // The list is grown to three entries so that index 2, direct drive, exists.
    m.view.props.Combo2.List.resize(3);
    m.view.props.Combo2.ListIndex = 2;
    EnterFreePressure(m, 1, "1500"); // no direct-driven wheel of size 12 gives that much
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    EXPECT_TRUE(m.circuits.FanMark[0].empty());
    EXPECT_EQ(m.circuits.FanN[1], 0);
    EXPECT_EQ(m.view.main.Text2[0].Text, "");
    EXPECT_EQ(m.view.main.Label4, "Нет вариантов");
    EXPECT_EQ(m.run.CalcOk(), 0);
}

TEST(RunDriver, BoxesOfBothCircuitsAreRepaired)
{
    Model m = test::TwoTierUnit("10000", "300");
    // The exhaust circuit gets an invalid flow, an empty pressure and an invalid third box.
    m.view.main.Text4[1].Text = "abc";
    m.view.main.Text13[1].Text = "";
    m.view.main.Text12[1].Text = "x";
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt); // 1000 m3/h is then too little for the exhaust of this unit
    // The flow is repaired to 1000 in both the box and AirFlowIn, and the pressure to 0.
    EXPECT_EQ(m.view.main.Text4[1].Text, "1000");
    EXPECT_EQ(m.circuits.AirFlowIn[1], 1000);
    EXPECT_EQ(m.view.main.Text13[1].Text, "0");
    EXPECT_FALSE(m.view.main.Text1[1].Text.empty()); // the invalidation reached the exhaust velocities
}

TEST(RunDriver, FlowsBelowOneHundredAreRaised)
{
    Model m = test::TwoTierUnit("10000", "300");
    // A flow of 80 is below the floor and is raised to 100.
    EnterAirFlow(m, 1, "80");
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    EXPECT_EQ(m.view.main.Text4[1].Text, "100");
}

// A box holding a number beyond what it takes (put there by the program, a
// file among them, so that no key filter ran) stops the run with its message
// instead of running on with the value stored before.
TEST(RunDriver, InputsBeyondTheirRangeStopTheRun)
{
    const struct {
        const char* flow;
        const char* pressure;
        int lang;
        const char* message;
    } cases[] = {
        {"1e39", "300", 0, "Производительность вне допустимых пределов! Расчёт остановлен!"},
        {"10000", "1e308", 0, "Свободный напор вне допустимых пределов! Расчёт остановлен!"},
        {"10000", "-1", 1, "Free pressure is out of range! Calculation is stop!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + " " + c.pressure);
        Model m = test::WizardUnit("10000", "300");
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        EnterAirFlow(m, 0, c.flow);
        EnterFreePressure(m, 0, c.pressure);
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_FALSE(m.view.main.MousePointerBusy);
    }
}

TEST(RunDriver, BadSettingStopsBeforeAnythingChanges)
{
    Model m = test::WizardUnit("10000", "300");
    m.view.main.Label4 = "before";
    // A non-numeric default setting stops the run before the label or RunOnce change.
    m.view.settings.Text5 = "warm";
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Проверьте параметры по умолчанию в настройках программы! Расчёт остановлен!"});
    EXPECT_EQ(m.view.main.Label4, "before");
    EXPECT_EQ(m.run.RunOnce, 0);
}

TEST(RunDriver, NoSecondRunWhileACompactUnitWaitsForItsSupplyPick)
{
    Model m = test::WizardUnit("10000", "300");
    // A SupplyPick of 255 marks the wait: the run returns silently and leaves the label as it was.
    // EndSupplyPickWait clears it and re-enables the toolbar.
    m.unit.SupplyPick = 255;
    m.view.main.Label4 = "waiting";
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.view.main.Label4, "waiting");
    EndSupplyPickWait(m);
    EXPECT_EQ(m.unit.SupplyPick, 0);
    EXPECT_TRUE(m.view.main.Toolbar1.Enabled);
}

TEST(RunDriver, ProjectNoteRecordsTheSelectionLimits)
{
    Model m = test::WizardUnit("10000", "300");
    // The sound and count limits from Text18 and Text20 show up in the project note as "Lw=95
    // No=4".
    m.view.props.Text18 = "95";
    m.view.props.Text20 = "4";
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EXPECT_EQ(m.view.info.Text3, "Lw=95 No=4");
}

TEST(RunDriver, AxialFansOnlyRepairAndInvalidate)
{
    Model m;
    // UnitType 5 still repairs the empty flow box to 1000 and invalidates results, and it ends
    // without a run.
    m.unit.UnitType = 5;
    m.view.main.Text4[0].Text = "";
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EXPECT_EQ(m.view.main.Text4[0].Text, "1000");
    EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
    EXPECT_EQ(m.run.RunOnce, 0);
    // The user is told why nothing was selected, in the chosen language.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Для осевых вентиляторов в программе нет подбора. Выберите другое семейство установок.");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Information);
    // The prompt is reused, so back() holds the message of the second, English run.
    m.unit.LangEng = 1;
    mnuRun_Click(m, prompt);
    EXPECT_EQ(prompt.shown.back().text, "The program has no selection for axial fans. Choose another unit family.");
}

TEST(RunDriver, ARunChecksTheWaterHeatersAgain)
{
    Model m;
    m.unit.UnitType = 5;
    // The flag is cleared even though the axial run selects nothing.
    m.run.HeatChkOff = 1;
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    EXPECT_EQ(m.run.HeatChkOff, 0);
}

TEST(RunDriver, DuctLineWithoutItsSeriesFileStops)
{
    Model m;
    // UnitType 3 with a folder that does not exist stops with one message and leaves DbMain null.
    m.unit.UnitType = 3;
    m.unit.AppPath = "/nonexistent";
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    EXPECT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(m.catalogue.DbMain, nullptr);
}

} // namespace
} // namespace qo
