// The fan chart of the properties window shows the fan of the section's own
// side as the last calculation selected it, and no fan while the unit is not
// calculated (before a run, after an input change, after Open).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Whether the segment passes through the inside of the box (touching its
// edge does not count).
bool Crosses(const Drawn& line, const Drawn& box)
{
    const double e = 1e-9 * (std::abs(box.x2 - box.x1) + std::abs(box.y2 - box.y1));
    const double left = std::min(box.x1, box.x2) + e, right = std::max(box.x1, box.x2) - e;
    const double top = std::min(box.y1, box.y2) + e, bottom = std::max(box.y1, box.y2) - e;
    double from = 0, to = 1;
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const double p[] = {-dx, dx, -dy, dy}, q[] = {line.x1 - left, right - line.x1, line.y1 - top, bottom - line.y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) from = std::max(from, t);
        else to = std::min(to, t);
    }
    return from < to;
}

bool Overlap(const Drawn& a, const Drawn& b)
{
    return std::min(a.x1, a.x2) < std::max(b.x1, b.x2) && std::min(b.x1, b.x2) < std::max(a.x1, a.x2) &&
           std::min(a.y1, a.y2) < std::max(b.y1, b.y2) && std::min(b.y1, b.y2) < std::max(a.y1, a.y2);
}

// The fan chart of a calculated unit in the chart box of the properties
// window on a laptop's screen (420 x 340 at 1280 x 720, larger at 1366 x 768):
// every efficiency label stands whole on the surface, crossed by no line
// (axis, curve, another efficiency line), over no other text and clear of
// the legend's ground; no efficiency line runs through an axis title.
TEST(PropFanChart, EfficiencyLabelsStandClearOfLinesTextsAndTheLegend)
{
    const struct {
        const char* flow;
        int width, height;
    } charts[] = {{"6000", 420, 340}, {"10000", 420, 340}, {"14000", 420, 340}, {"6000", 560, 420}, {"10000", 560, 420}};
    for (const auto& chart : charts) {
        SCOPED_TRACE(std::string(chart.flow) + " m3/h on " + std::to_string(chart.width) + " x " + std::to_string(chart.height));
        Model m = test::WizardUnit(chart.flow, "300");
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        m.sections.CurSec = m.sections.FanPos[0];
        RecordingCanvas c(chart.width, chart.height);
        FanChartProp(m, c);
        const std::vector<Drawn> texts = c.OfKind(Primitive::Text), lines = c.OfKind(Primitive::Line);
        std::vector<Drawn> legend;
        for (const Drawn& box : c.OfKind(Primitive::Box))
            if (box.box == BoxKind::Filled) legend.push_back(box);
        ASSERT_EQ(legend.size(), 1u);
        const double left = c.ScaleLeft(), top = c.ScaleTop(), right = left + c.ScaleWidth(), bottom = top + c.ScaleHeight();
        int labels = 0;
        for (const Drawn& label : texts) {
            if (label.text.empty() || label.text.back() != '%') continue;
            ++labels;
            SCOPED_TRACE(label.text);
            EXPECT_TRUE(label.x1 >= left && label.x2 <= right && label.y1 >= top && label.y2 <= bottom) << "cut by the edge";
            EXPECT_FALSE(Overlap(label, legend[0])) << "under the legend";
            for (const Drawn& line : lines)
                EXPECT_FALSE(Crosses(line, label)) << "crossed by a line from " << line.x1 << ", " << line.y1;
            for (const Drawn& other : texts) {
                if (&other == &label) continue;
                EXPECT_FALSE(Overlap(label, other)) << "over \"" << other.text << "\"";
            }
        }
        EXPECT_GE(labels, 6) << "the lines of constant efficiency are labelled";
        for (const char* title : {"L, м3/ч (m3/h)", "Pcт, Па (Pst, Pa)"}) {
            const Drawn* t = c.FindText(title);
            ASSERT_NE(t, nullptr) << title;
            for (const Drawn& line : lines) {
                if (line.pen.width != 1) continue;
                EXPECT_FALSE(Crosses(line, *t)) << title << " crossed by an efficiency line";
            }
        }
    }
}

} // namespace
} // namespace qo
