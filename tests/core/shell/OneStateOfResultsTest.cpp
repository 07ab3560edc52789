// Every number shown, drawn or printed belongs to the unit's current valid
// calculation. For every family: Run, then a step that changes what a run
// would give (an input, the language, the family, an opened project), then
// every surface is rendered through the core as the windows render it: the
// main window's texts, the drawing, the fan charts, the properties pages
// and every sheet page. What the surfaces show must be what they show when
// the same step is taken without the earlier run: no number of that run
// stays, an invalid unit shows its uncalculated form, and a unit whose step
// calculates it again shows that calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "charts/FanChartPainter.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/sheets/ChannelSheetOnA4.h"
#include "core/sheets/PrintedTexts.h"
#include "core/sheets/RecordingPages.h"
#include "core/support/TextsOnlyCanvas.h"
#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"
#include "model/ResultsReset.h"
#include "model/UnitFamily.h"
#include "platform/RecordingCanvas.h"
#include "project/ProjectCapture.h"
#include "properties/ElementPages.h"
#include "properties/PropCharts.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "sheets/ChannelSheet.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/SheetFrame.h"
#include "treatment/Calculate.h"
#include "shell/LanguageSwitch.h"
#include "shell/MainLayout.h"
#include "shell/ProjectOpen.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"
#include "core/channel/ChannelFixture.h"
#include "channel/DuctComposition.h"
#include "inputs/MainInputs.h"
#include "model/SectionCodes.h"
#include "program/MsgWork.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

// The language switch's windows: nothing beyond the model.
class NoWindows : public ShellWindows {
public:
    void StartProg() override {}
    void ApplyCaptions() override {}
    void mnuU_Click(std::int16_t) override {}
};

// ---- The surfaces -------------------------------------------------------

using test::DrawsTheUnit;
using test::Printed;
using test::SheetTexts;
using Texts = std::vector<std::string>;

void Append(Texts& to, const Texts& from) { to.insert(to.end(), from.begin(), from.end()); }

void GridTexts(Texts& t, const GridContents& grid)
{
    for (const auto& row : grid.Cells) Append(t, row);
}

Texts MainWindowTexts(const Model& m)
{
    const MainWindowState& w = m.view.main;
    Texts t{w.Label4};
    ForEachMainBox(w, [&](const std::string&, const TextBoxState& box, MainBox) { t.push_back(box.Text); });
    Append(t, Texts(w.StatusBar1Panel.begin(), w.StatusBar1Panel.end()));
    Append(t, w.List2.List);
    const SectionTables& tables = m.sections.Tables;
    GridTexts(t, tables.MSFlexGrid1);
    GridTexts(t, tables.MSFlexGrid2);
    for (const GridContents& grid : tables.MSFlexGrid3) GridTexts(t, grid);
    return t;
}

Texts DrawingTexts(const Model& m)
{
    test::TextsOnly<> c(1200, 600);
    if (DrawsTheUnit(m)) PaintUnit(m, c);
    else PaintDuctSurface(m, c, KeptDuctScale(m));
    return c.Texts();
}

Texts ChartArea(const Model& m)
{
    test::TextsOnly<> c(600, 400);
    PaintFanChartArea(c, m.view.main);
    return c.Texts();
}

Texts FanChartTexts(const Model& m)
{
    Texts t = ChartArea(m);
    for (const FanChartModel& side : m.view.props.CompactChart) {
        test::TextsOnly<> compact(600, 400);
        PaintFanChart(compact, side);
        Append(t, compact.Texts());
    }
    return t;
}

Texts PropertiesTexts(const Model& m)
{
    Texts t;
    ForEachPropControl(m.view.props, [&](const std::string&, const PropControl& c, PropRole) { t.push_back(c.Shown()); });
    test::TextsOnly<> chart(600, 400), fan(600, 400);
    PaintPropChart(m, chart);
    FanChartProp(m, fan);
    Append(t, chart.Texts());
    Append(t, fan.Texts());
    return t;
}

// The controls of the properties window that show results of a run, as the
// model lists them, with their window names: {name, text} for each.
std::vector<std::pair<std::string, std::string>> PropResults(const PropWindowState& p)
{
    std::vector<std::pair<std::string, std::string>> shown;
    ForEachPropControl(p, [&](const std::string& name, const PropControl& c, PropRole role) {
        if (role == PropRole::Result) shown.emplace_back(name, c.Shown());
    });
    return shown;
}

// The controls of the main window and of the properties window that show
// results of a run, as the model lists them: "name: text" for each.
Texts ResultControls(const Model& m)
{
    Texts t;
    ForEachMainBox(m.view.main, [&](const std::string& name, const TextBoxState& box, MainBox kind) {
        if (ShowsRunResult(m, kind)) t.push_back(name + ": " + box.Text);
    });
    for (const auto& [name, text] : PropResults(m.view.props)) t.push_back(name + ": " + text);
    return t;
}

struct Surfaces {
    Texts all;
    std::vector<std::pair<std::string, Texts>> bySurface;
    Printed sheets;
};

Surfaces Render(const Model& m)
{
    Surfaces s;
    s.sheets = SheetTexts(m);
    s.bySurface = {{"main window", MainWindowTexts(m)},
                   {"drawing", DrawingTexts(m)},
                   {"fan chart", FanChartTexts(m)},
                   {"properties", PropertiesTexts(m)},
                   {"sheets", s.sheets.texts}};
    for (const auto& [surface, texts] : s.bySurface) Append(s.all, texts);
    return s;
}

// The numbers of the texts, of two figures or more.
std::set<std::string> Numbers(const Texts& texts)
{
    static const std::regex number(R"(\d+(?:[.,]\d+)?)");
    std::set<std::string> found;
    for (const std::string& t : texts)
        for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it)
            if (it->str().size() >= 2) found.insert(it->str());
    return found;
}

// The texts that show any of the numbers, by surface, for the failure message.
std::string Where(const Surfaces& s, const std::string& numbers)
{
    std::string found;
    for (const auto& [surface, texts] : s.bySurface)
        for (const std::string& t : texts)
            for (const std::string& n : Numbers({t}))
                if (numbers.find(n + " ") != std::string::npos) found += surface + ": \"" + t + "\"; ";
    return found;
}

bool Contains(const Texts& texts, const std::string& part)
{
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// ---- The units and the steps ------------------------------------------

// A program just started in the edition with the duct shape of its settings.
Model Started(int ductShape, int edition = 0)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = ductShape;
    m.view.settings.Combo2 = edition;
    StartProg(m);
    return m;
}

struct UnitCase {
    const char* name;
    int family;      // the family menu entry the unit is made in
    int ductShape;   // the settings' duct shape the unit is made with
    std::function<void(Model&)> compose; // the unit made in the family's default one, if any
    int nextFamily;  // the family menu entry the family step switches to
};

void SectionalUnit(Model& m)
{
    ScriptedPrompt prompt;
    test::ApplyWizardUnit(m, prompt, "10000", "300");
}

const UnitCase kUnits[] = {
    {"sectional one tier", 0, 0, SectionalUnit, 8},
    // Size 25 at 12 000 m3/h and 500 Pa: the run lengthens the fan section.
    {"sectional long fan section", 0, 0, [](Model& m) {
         ScriptedPrompt prompt;
         test::ApplyWizardUnit(m, prompt, "12000", "500", true, 5);
     }, 8},
    {"sectional two tiers", 0, 0, [](Model& m) {
         SectionalUnit(m);
         test::AddExhaustTier(m, "10000", "300");
     }, 3},
    {"rectangular duct line", 3, 0, nullptr, 0},
    {"round duct line", 3, 1, nullptr, 8},
    {"monoblock", 1, 0, nullptr, 0},
    {"mini supply unit", 2, 0, nullptr, 8},
    {"compact one stream", 8, 0, [](Model& m) { test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}}); }, 0},
    {"compact two streams", 8, 0, [](Model& m) {
         test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
     }, 4},
    {"compact with heat recovery and mixing", 8, 0, [](Model& m) {
         test::ComposeCompact(m, {{3, 0, 0}, {53, 0, 1}, {42, 2, 2}, {12, 0, 3}, {13, 0, 4}, {3, 1, 0}, {13, 1, 3}});
     }, 0},
    {"roof fan", 4, 0, nullptr, 0},
};

Model Made(const UnitCase& unit, int edition = 0)
{
    Model m = Started(unit.ductShape, edition);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, unit.family);
    if (unit.compose) unit.compose(m);
    RedrawFamily(m, 0);
    return m;
}

// Run as the user runs it: a two-stream compact unit takes the first supply variant.
bool RunToTheEnd(Model& m, Prompt& prompt)
{
    RunOutcome outcome = mnuRun_Click(m, prompt);
    if (outcome == RunOutcome::AwaitingSupplyPick) {
        m.sections.Tables.MSFlexGrid3Row[0] = 1;
        outcome = PickVariant(m, prompt, 0);
    }
    return outcome == RunOutcome::Ended && m.run.CalcOk() == 1;
}

enum class StepKind { InputChange, ExhaustInputChange, Language, Family, Open };

struct Step {
    const char* name;
    StepKind kind;
};
const Step kSteps[] = {
    {"input change", StepKind::InputChange},
    {"exhaust flow change", StepKind::ExhaustInputChange},
    {"language switch", StepKind::Language},
    {"family switch", StepKind::Family},
    {"open", StepKind::Open},
};

// Takes the step on `m`, as the main window does, with the window's redraw after it.
void TakeStep(Model& m, const Step& step, const UnitCase& unit, const ProjectData& project)
{
    ScriptedPrompt prompt;
    switch (step.kind) {
    case StepKind::InputChange:
    case StepKind::ExhaustInputChange: {
        const int side = step.kind == StepKind::InputChange ? 0 : 1;
        const int flow = static_cast<int>(std::stof(m.view.main.Text4[side].Text) * 1.07f);
        EnterAirFlow(m, side, std::to_string(flow));
        break;
    }
    case StepKind::Language: {
        NoWindows windows;
        m.view.settings.Combo3 = 1 - m.unit.LangEng;
        NastrCombo3Click(m, windows);
        break;
    }
    case StepKind::Family: mnuU_Click(m, prompt, unit.nextFamily); break;
    case StepKind::Open: ASSERT_TRUE(RestoreProject(m, prompt, project)); break;
    }
    RedrawFamily(m, m.sections.Tables.MSFlexGrid3Row[0]);
}

// The status of an uncalculated unit: red, and no success. (A compact unit
// without listed variants says that it has none.)
void ExpectUncalculatedStatus(const Model& m)
{
    const MainWindowState& w = m.view.main;
    EXPECT_EQ(w.Label4Color, QbColor::LightRed) << w.Label4;
    const std::vector<std::string> uncalculated = {"Расчёт не был проведён!", "Stop!", "Нет вариантов", "There is no solution"};
    EXPECT_NE(std::find(uncalculated.begin(), uncalculated.end(), w.Label4), uncalculated.end()) << w.Label4;
}

// The step taken on `m`, which ran, and on `before`, the unit as it was made,
// which never ran (for Open a program just started): no number of the run
// (`ran`) stays, and the unit shows what the one without the run shows.
void ExpectTheStepShowsAsWithoutTheRun(Model& m, const Model& before, const std::set<std::string>& ran, const UnitCase& unit,
                                       const Step& step)
{
    const ProjectData project = CaptureProject(m);
    Model without = step.kind == StepKind::Open ? Started(unit.ductShape) : before;
    TakeStep(without, step, unit, project);
    TakeStep(m, step, unit, project);
    const Surfaces shown = Render(m);
    const std::set<std::string> expected = Numbers(Render(without).all);

    EXPECT_EQ(m.run.CalcOk(), without.run.CalcOk());
    std::string leaked;
    for (const std::string& n : Numbers(shown.all))
        if (!expected.contains(n) && ran.contains(n)) leaked += n + " ";
    EXPECT_EQ(leaked, "") << "numbers of the earlier run still shown, in: " << Where(shown, leaked)
                          << "; designation without the run: " << without.view.main.StatusBar1Panel[1];

    if (m.run.CalcOk() == 1) {
        // Calculated again: exactly what that calculation shows.
        EXPECT_EQ(Numbers(shown.all), expected);
        return;
    }
    // The uncalculated form on every surface, and in the model no result
    // of the run: every part that holds results is as without the run.
    EXPECT_TRUE(ResultParts(m) == ResultParts(without)) << "a result of the earlier run is kept";
    // Every result control the model lists shows what it shows without
    // the run: nothing, or the family's uncalculated form.
    EXPECT_EQ(ResultControls(m), ResultControls(without));
    ExpectUncalculatedStatus(m);
    const Texts& sheets = shown.sheets.texts;
    EXPECT_FALSE(Contains(sheets, "L, дБ(A)") || Contains(sheets, "L, dB(A)")) << "an acoustic table";
    EXPECT_FALSE(Contains(sheets, "Сведения по шуму")) << "a noise table";
    EXPECT_FALSE(shown.sheets.chartPasted) << "a chart where the chart area is blank";
    if (!DrawsTheUnit(m)) {
        EXPECT_TRUE(Contains(sheets, m.unit.LangEng == 0 ? "Внимание! Расчёт не произведён." : "Attention! Selection is not success!"));
    }
}

TEST(OneStateOfResults, EverySurfaceShowsOnlyTheCurrentValidCalculation)
{
    for (const UnitCase& unit : kUnits) {
        const Model before = Made(unit);
        for (const Step& step : kSteps) {
            SCOPED_TRACE(testing::Message() << unit.name << ", " << step.name);
            Model m = before;
            ScriptedPrompt prompt;
            if (!RunToTheEnd(m, prompt)) {
                ADD_FAILURE() << "the run did not end";
                continue;
            }
            RedrawFamily(m, m.sections.Tables.MSFlexGrid3Row[0]);
            ExpectTheStepShowsAsWithoutTheRun(m, before, Numbers(Render(m).all), unit, step);
        }
    }
}

// ---- A problem in an element ------------------------------------------

// The heater of the unit made to heat to `outlet` degC, more than it can: a
// duct line's heater element, or the first slot of the first section of a
// sectional or compact unit that heats, as the user enters it.
void OverheatHeater(Model& m, float outlet)
{
    SectionList& s = m.sections;
    for (int i = 1; i <= s.NSec; ++i) {
        const int code = s.SecType[static_cast<std::size_t>(i)];
        const bool heats = Traits(m).ductLine ? code == duct::kHeater
                                              : code == section::kHeater || code == section::kHeaterWaterCooler ||
                                                    code == section::kHeaterFreonCooler;
        if (!heats) continue;
        const int e = Traits(m).ductLine ? i : s.ElmNo[static_cast<std::size_t>(i)][1];
        m.elements.ElmT2[static_cast<std::size_t>(e)] = outlet;
        s.ElmUser[static_cast<std::size_t>(i)][1] = 1;
        return;
    }
    ADD_FAILURE() << "the unit has no heater";
}

// A duct line of a filter, a water heater and the fan, composed as the
// element picker composes it, at 1200 m3/h and 300 Pa.
void FilterAndHeaterLine(Model& m)
{
    ScriptedPrompt prompt;
    test::FakeChannelWindows picker(m, prompt);
    picker.pick = [](Model& shown) {
        frmElem_SetCheck1(shown, kFilterKind, 1, true);
        frmElem_SetCheck1(shown, kHeaterKind, 1, true);
    };
    AddDuctElem(m, prompt, picker);
    EnterAirFlow(m, 0, "1200");
    EnterFreePressure(m, 0, "300");
}

// Units whose run ends with a problem in an element, in each family where
// one arises.
const UnitCase kProblemUnits[] = {
    {"round duct line whose heater is too weak", 3, 1, FilterAndHeaterLine, 8},
    {"rectangular duct line whose heater is too weak", 3, 0, [](Model& m) {
         FilterAndHeaterLine(m);
         OverheatHeater(m, 90);
     }, 8},
    {"mini supply unit too slow for its heater", 2, 0, [](Model& m) { EnterAirFlow(m, 0, "120"); }, 8},
    {"sectional unit whose heater is too weak", 0, 0, [](Model& m) {
         SectionalUnit(m);
         OverheatHeater(m, 90);
     }, 8},
    {"compact unit whose heater is too weak", 8, 0, [](Model& m) {
         test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
         OverheatHeater(m, 90);
     }, 0},
};

// The texts of a surface but those that report the outcome.
Texts WithoutOutcome(Texts texts)
{
    const std::set<std::string> outcome = {"Проблема с элементом!", "Problem in element!", "Расчёт выполнен успешно!", "Success!",
                                           "Проблемы при расчёте теплообменника!", "************"};
    std::erase_if(texts, [&](const std::string& t) { return outcome.contains(t); });
    return texts;
}

// The state "Проблема с элементом!" is one state: every surface shows what
// the run selected, as the same selection shows when it succeeds (result
// fields, designation, fan charts, the drawing's dimensions, the properties
// pages, the sheets' values), and only the outcome differs: the status and
// the sheets report the problem, nowhere a success. Run stays offered, and
// the next change leaves the unit uncalculated everywhere.
TEST(OneStateOfResults, AProblemInAnElementShowsTheRunsSelectionOnEverySurface)
{
    for (const UnitCase& unit : kProblemUnits)
    for (int language : {0, 1})
    for (const Step& step : {kSteps[0], kSteps[2]}) {
        SCOPED_TRACE(testing::Message() << unit.name << ", language " << language << ", " << step.name);
        Model m = Started(unit.ductShape);
        NoWindows windows;
        m.view.settings.Combo3 = language;
        NastrCombo3Click(m, windows);
        ScriptedPrompt prompt;
        mnuU_Click(m, prompt, unit.family);
        unit.compose(m);
        RedrawFamily(m, 0);
        const Model before = m;
        RunToTheEnd(m, prompt);
        RedrawFamily(m, m.sections.Tables.MSFlexGrid3Row[0]);
        ASSERT_EQ(m.view.main.Label4, language == 0 ? "Проблема с элементом!" : "Problem in element!");
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_EQ(m.view.main.Label4Color, QbColor::LightRed);
        if (Traits(m).ductLine) {
            // The failed heater is selected, and its calculation offered.
            EXPECT_EQ(m.sections.SecType[m.sections.CurSec], duct::kHeater);
            EXPECT_TRUE(m.view.main.mnuRaschEnabled);
        }

        // The same selection reported a success.
        Model succeeded = m;
        MsgWork(succeeded, 1);
        RedrawFamily(succeeded, succeeded.sections.Tables.MSFlexGrid3Row[0]);
        const Surfaces shown = Render(m), asSuccess = Render(succeeded);
        for (std::size_t k = 0; k < shown.bySurface.size(); ++k) {
            const auto& [surface, texts] = shown.bySurface[k];
            EXPECT_EQ(WithoutOutcome(texts), WithoutOutcome(asSuccess.bySurface[k].second)) << surface;
        }
        EXPECT_EQ(m.view.main.StatusBar1Panel, succeeded.view.main.StatusBar1Panel);
        EXPECT_EQ(m.view.main.Picture3Chart.shown, succeeded.view.main.Picture3Chart.shown);
        EXPECT_EQ(shown.sheets.chartPasted, asSuccess.sheets.chartPasted);
        const Texts& sheets = shown.sheets.texts;
        EXPECT_TRUE(Contains(sheets, m.view.main.Label4)) << "the sheets report the problem";
        for (const char* success : {"Расчёт выполнен успешно!", "Success!", "Внимание! Расчёт не произведён.", "Attention! Selection is not success!"})
            EXPECT_FALSE(Contains(sheets, success)) << success;

        ExpectTheStepShowsAsWithoutTheRun(m, before, Numbers(shown.all), unit, step);
    }
}

// The result labels of every page of the properties window, as a walk over
// every section tab and element slot fills them: "name: text" for each
// result label that shows a text.
Texts ShownPropResults(Model& m)
{
    Texts shown;
    ScriptedPrompt prompt;
    for (int tab = 0; tab < m.sections.NSec; ++tab) {
        m.view.props.TabStrip1.ListIndex = tab;
        TabStrip1_Click(m, prompt);
        for (int slot = 0; slot < static_cast<int>(m.view.props.Combo7.List.size()); ++slot) {
            m.view.props.Combo7.ListIndex = slot;
            Combo7_Click(m);
            for (const auto& [name, text] : PropResults(m.view.props))
                if (!text.empty()) shown.push_back("tab " + std::to_string(tab + 1) + " slot " + std::to_string(slot) + " " + name + ": " + text);
        }
    }
    return shown;
}

// A page of the properties window opened again after an invalidation shows
// no result: not the earlier run's, and no zero in place of one.
TEST(OneStateOfResults, PropertiesPagesOpenedAfterAnInvalidationShowNoResult)
{
    for (const UnitCase& unit : kUnits) {
        const Model made = Made(unit);
        for (const Step& step : {kSteps[0], kSteps[1]}) {
            SCOPED_TRACE(testing::Message() << unit.name << ", " << step.name);
            Model m = made;
            if (!DrawsTheUnit(m)) continue;
            ScriptedPrompt prompt;
            ASSERT_TRUE(RunToTheEnd(m, prompt));
            RedrawFamily(m, m.sections.Tables.MSFlexGrid3Row[0]);
            EXPECT_FALSE(ShownPropResults(m).empty()) << "the pages show the run's results";
            TakeStep(m, step, unit, CaptureProject(m));
            ASSERT_EQ(m.run.CalcOk(), 0);
            const Texts shown = ShownPropResults(m);
            std::string all;
            for (const std::string& t : shown) all += t + "; ";
            EXPECT_EQ(all, "");
        }
    }
}

// The working flow of each side is the run's duty flow; after an
// invalidation it is the entered flow again, also on the side whose flow box
// was not touched, so that the properties window's Calculate works the
// elements out for the entered flows, as for the unit that never ran.
TEST(OneStateOfResults, AfterAnInvalidationTheElementsWorkWithTheEnteredFlows)
{
    for (const UnitCase& unit : kUnits) {
        const Model made = Made(unit);
        for (const Step& step : {kSteps[0], kSteps[1]}) {
            SCOPED_TRACE(testing::Message() << unit.name << ", " << step.name);
            Model m = made;
            if (Family(m) != UnitFamily::Sectional) continue;
            Model without = m;
            ScriptedPrompt prompt;
            ASSERT_TRUE(RunToTheEnd(m, prompt));
            TakeStep(without, step, unit, {});
            TakeStep(m, step, unit, {});
            EXPECT_EQ(m.circuits.AirFlow, without.circuits.AirFlow);
            Command2_Click(m, prompt);
            Command2_Click(without, prompt);
            EXPECT_TRUE(static_cast<const CoilResults&>(m.elements) == static_cast<const CoilResults&>(without.elements));
        }
    }
}

// One rule for the language: a switch leaves every family uncalculated,
// whichever edition and language it starts from.
TEST(OneStateOfResults, ALanguageSwitchLeavesEveryFamilyUncalculated)
{
    for (const UnitCase& unit : kUnits)
    for (int edition : {0, 5}) {
        const Model made = Made(unit, edition);
        for (int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << unit.name << ", edition " << edition << ", language " << language);
            Model m = made;
            NoWindows windows;
            m.view.settings.Combo3 = language;
            NastrCombo3Click(m, windows);
            RedrawFamily(m, 0);
            ScriptedPrompt prompt;
            if (!RunToTheEnd(m, prompt)) {
                ADD_FAILURE() << "the run did not end";
                continue;
            }
            m.view.settings.Combo3 = 1 - language;
            NastrCombo3Click(m, windows);
            EXPECT_EQ(m.run.CalcOk(), 0);
            ExpectUncalculatedStatus(m);
            EXPECT_FALSE(m.circuits.SoundKnown[0] || m.circuits.SoundKnown[1]);
            EXPECT_EQ(m.circuits.FanDes, (CircuitData::PerSide<std::uint8_t>{}));
        }
    }
}

} // namespace
} // namespace qo
