// The fan chart of the properties window shows the fan of the section's own
// side as the last calculation selected it, and no fan while the unit is not
// calculated (before a run, after an input change, after Open).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropTestUnit.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "unit/AirFlowEntry.h"
#include "platform/RecordingCanvas.h"
#include "program/Editions.h"
#include "project/ProjectSave.h"
#include "properties/ElementPages.h"
#include "properties/PropCharts.h"
#include "properties/PropertiesLoad.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/ProjectOpen.h"
#include "unit/Layout.h"

namespace qo {
namespace {

// The properties window opened (F3) on the fan section of side `side`: its
// tab, then the chart box as painted.
RecordingCanvas ChartOfFanSection(Model& m, Prompt& prompt, int side)
{
    test::RecordingHost host;
    chkFan(m);
    m.sections.CurSec = m.sections.FanPos[static_cast<std::size_t>(side)];
    Form_Activate(m, prompt, host);
    RecordingCanvas canvas;
    EXPECT_EQ(m.view.props.Picture1Chart, PropChart::Fan);
    PaintPropChart(m, canvas);
    return canvas;
}

bool Shows(const RecordingCanvas& canvas, const std::string& part)
{
    for (const std::string& text : canvas.Texts())
        if (text.find(part) != std::string::npos) return true;
    return false;
}

bool ShowsLogo(const RecordingCanvas& canvas)
{
    for (const Drawn& d : canvas.OfKind(Primitive::Picture))
        if (d.text == kEditionLogoPicture) return true;
    return false;
}

struct Uncalculated {
    const char* name;
    void (*step)(Model&, Prompt&);
};

TEST(PropFanChart, AnUncalculatedUnitShowsNoFan)
{
    const Uncalculated cases[] = {
        {"before a run", [](Model&, Prompt&) {}},
        {"input change", [](Model& m, Prompt& prompt) {
             ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
             EnterAirFlow(m, 0, "9000");
         }},
        {"open", [](Model& m, Prompt& prompt) {
             ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
             test::TempFolder folder;
             test::FakeProjectWindows windows;
             windows.saveAs = folder.File("unit");
             mnuSave_Click(m, prompt, windows);
             windows.openPath = WithExtension(folder.File("unit"), ".qop");
             mnuOpen_Click(m, prompt, windows);
             ASSERT_NE(m.sections.FanPos[0], 0);
         }},
    };
    for (const Uncalculated& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = test::WizardUnit("10000", "300");
        ScriptedPrompt prompt;
        c.step(m, prompt);
        const RecordingCanvas chart = ChartOfFanSection(m, prompt, 0);
        EXPECT_FALSE(Shows(chart, "nmax")) << "a fan of the family";
        EXPECT_FALSE(Shows(chart, "об/мин")) << "a fan speed";
        EXPECT_TRUE(ShowsLogo(chart));

        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        const RecordingCanvas calculated = ChartOfFanSection(m, prompt, 0);
        EXPECT_TRUE(Shows(calculated, " nmax " + std::to_string(m.circuits.FanNmax[0]) + " ")) << "the selected fan";
        EXPECT_FALSE(ShowsLogo(calculated));
    }
}

// A two-stream compact unit with less exhaust than supply air: the supply
// fan section charts the supply's duty point, the exhaust fan section the
// exhaust's, each with the values of its side's result boxes.
TEST(PropFanChart, EachCompactFanSectionChartsItsOwnSide)
{
    Model m = test::CompactUnit({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}}, "3000");
    m.view.main.Text4[1].Text = "2000";
    m.circuits.AirFlowIn[1] = 2000;
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    m.sections.Tables.MSFlexGrid3Row[0] = 1;
    ASSERT_EQ(PickVariant(m, prompt, 0), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
    const MainWindowState& w = m.view.main;
    ASSERT_NE(w.Text3[0].Text, w.Text3[1].Text);
    for (int side : {0, 1, 0}) {
        SCOPED_TRACE(side);
        const std::size_t s = static_cast<std::size_t>(side);
        const RecordingCanvas chart = ChartOfFanSection(m, prompt, side);
        EXPECT_TRUE(Shows(chart, "L= " + w.Text3[s].Text + " м3/ч"));
        EXPECT_TRUE(Shows(chart, "Pcв= " + w.Text10[s].Text + " Па"));
        EXPECT_FALSE(Shows(chart, "L= " + w.Text3[1 - s].Text + " м3/ч"));
    }
}

} // namespace
} // namespace qo
