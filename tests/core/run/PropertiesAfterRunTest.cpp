// The properties window around a run: its unit button shows the run under
// way and the page after it; a change after the run empties its results.
#include <gtest/gtest.h>

#include "core/properties/PropTestUnit.h"
#include "core/run/SampleUnits.h"
#include "numbers/Numbers.h"
#include "platform/RecordingCanvas.h"
#include "properties/PropCharts.h"
#include "properties/ElementPages.h"
#include "properties/FieldEditors.h"
#include "properties/PropCalculate.h"
#include "properties/SectionTabs.h"
#include "run/PropertiesRun.h"
#include "run/RunDriver.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

// The tab of the wizard unit's fan section (code 13) with its fan page shown.
void ShowFanPage(Model& m, Prompt& prompt)
{
    int fan = 1;
    while (fan < m.sections.NSec && m.sections.SecType[static_cast<std::size_t>(fan)] != 13) ++fan;
    SelectTab(m, prompt, fan - 1);
    SelectElement(m, 0);
}

TEST(PropertiesAfterRun, ChangedFlowEmptiesTheFanPageAndTheCharts)
{
    for (const int method : {0, 3}) { // frequency when needed, belt drive
        SCOPED_TRACE(method);
        Model m = test::WizardUnit("10000", "300");
        if (method == 3) test::ChooseBeltDrive(m, "630Z");
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ShowFanPage(m, prompt);
        PropWindowState& p = m.view.props;
        ASSERT_NE(p.Label51.Shown(), "");
        ASSERT_EQ(p.Picture1Chart, PropChart::Fan);
        const auto redraws = p.Picture1Redraws;
        const auto areaRedraws = m.view.main.Picture3Redraws;

        EnterAirFlow(m, 0, "9000");
        for (const PropControl* label : {&p.Label12, &p.Label32, &p.Label51, &p.Label52, &p.Label39, &p.Label54, &p.Label76,
                                         &p.Label58, &p.Label60, &p.Label68, &p.Label73, &p.Label53, &p.Label66, &p.Label72,
                                         &p.Label70, &p.Label21, &p.Label15, &p.Label23, &p.Label41, &p.Label40, &p.Label43})
            EXPECT_EQ(label->Text, std::optional<std::string>("")) << "a result label keeps a value";
        EXPECT_EQ(p.Picture1Chart, PropChart::Logo);
        EXPECT_GT(p.Picture1Redraws, redraws);
        EXPECT_FALSE(m.view.main.Picture3Chart.shown);
        EXPECT_TRUE(m.view.main.Picture3Logo);
        EXPECT_GT(m.view.main.Picture3Redraws, areaRedraws);
        EXPECT_EQ(m.view.main.Picture3BackColor, Colour(0, 0, 128));
    }
}

TEST(PropertiesAfterRun, GreyEditionClearsTheFanChartAreaToItsGrey)
{
    Model m = test::WizardUnit("10000", "300");
    m.view.settings.Combo2 = 5; // the grey edition
    EnterAirFlow(m, 0, "9000");
    EXPECT_EQ(m.view.main.Picture3BackColor, Colour(159, 165, 161));
}

// "Расчёт установки": while the run goes the window shows "Выполняется
// расчёт" and the busy pointer; after it the tab shows the section again
// with the values the run computed.
TEST(PropertiesAfterRun, UnitButtonShowsTheRunThenThePageAfterIt)
{
    Model m = test::WizardUnit("10000", "300");
    ScriptedPrompt prompt;
    ShowFanPage(m, prompt);
    std::string during;
    bool busy = false;
    const RunOutcome outcome = PropertiesRun(m, prompt, [&] {
        during = m.view.props.Label14.Shown();
        busy = m.view.props.MousePointerBusy;
    });
    EXPECT_EQ(outcome, RunOutcome::Ended);
    EXPECT_EQ(during, "Выполняется расчёт");
    EXPECT_TRUE(busy);
    EXPECT_FALSE(m.view.props.MousePointerBusy);
    EXPECT_EQ(m.sections.SecType[m.sections.CurSec], 13);
    EXPECT_EQ(m.view.props.Label14.Shown(), "Обозначение: " + m.sections.SecName[m.sections.CurSec]);
    EXPECT_NE(m.view.props.Label51.Shown(), "") << "the fan page shows the run's fan";
    EXPECT_EQ(m.view.props.Label51.Shown(), Format(m.circuits.AirFlow[0], 0));
}

// The duty point's circle of the properties window's fan chart (light red).
int DutyMarks(const Model& m)
{
    RecordingCanvas canvas;
    PaintPropChart(m, canvas);
    int marks = 0;
    for (const Drawn& d : canvas.OfKind(Primitive::Circle)) marks += d.colour == Colour(QbColor::LightRed) ? 1 : 0;
    return marks;
}

// The fan page shown again after an input change (or after Open, which
// invalidates in the same way) shows no fan values and no duty point: the
// invalidated fan is not one at 0 Pa and its largest speed.
TEST(PropertiesAfterRun, FanPageShownAgainAfterAChangeStaysEmpty)
{
    Model m = test::WizardUnit("10000", "300");
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ShowFanPage(m, prompt);
    PropWindowState& p = m.view.props;
    ASSERT_NE(p.Label52.Shown(), "");
    ASSERT_EQ(DutyMarks(m), 1);

    EnterAirFlow(m, 0, "9000");
    SelectTab(m, prompt, 0);
    ShowFanPage(m, prompt);
    ASSERT_EQ(p.Picture1Chart, PropChart::Fan);
    for (const PropControl* label : {&p.Label51, &p.Label52, &p.Label39, &p.Label54, &p.Label76, &p.Label58, &p.Label60,
                                     &p.Label68, &p.Label73, &p.Label53, &p.Label66, &p.Label72, &p.Label70})
        EXPECT_EQ(label->Shown(), "") << "a fan value without a selected fan";
    EXPECT_EQ(DutyMarks(m), 0);
}

// "Расчёт элементов" after a run that stopped (here at the configuration
// check) shows on the page what it worked out at once, as after a run that
// ended: the cooler's capacity, water flow and water drop.
TEST(PropertiesAfterRun, ElementCalculationAfterAStoppedRunShowsItsResultsAtOnce)
{
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "ended");
        Model m = test::WizardUnit("10000", "300");
        if (stopped) --m.sections.NSec; // no fan section
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), stopped ? RunOutcome::Stopped : RunOutcome::Ended);
        SelectTab(m, prompt, 1);
        ASSERT_EQ(m.sections.SecType[m.sections.CurSec], 8);
        SelectElement(m, 1);
        *PropBoxText(m, "Text8_1") = "14";
        PropTextChange(m, "Text8_1");
        ASSERT_EQ(PropTextLostFocus(m, prompt, "Text8_1"), BoxLeave::Accepted);
        ASSERT_EQ(m.view.props.Text1.Shown(), "");
        test::RecordingHost host;
        PropCalculate(m, prompt, host);
        PropWindowState& p = m.view.props;
        for (const PropControl* result : {&p.Text1, &p.Label41, &p.Label40}) EXPECT_NE(result->Shown(), "");
    }
}

} // namespace
} // namespace qo
