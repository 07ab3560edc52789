#pragma once
// A representative unit of every unit family, chosen from the family menu,
// composed and run (F5) through the core on the catalogue of a given
// folder, and everything the run leaves to be seen: the messages, the main
// window's texts, lists and tables, the properties window's controls, the
// acoustic levels and every result part of the model, each by name.
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "acoustics/Acoustic.h"
#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "model/Model.h"
#include "model/RunResults.h"
#include "platform/Catalogue.h"
#include "platform/Prompt.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/LoaderTexts.h"
#include "shell/StartProg.h"

namespace qo::test {

struct FamilyUnit {
    const char* name;
    int entry; // the unit-family menu entry
    int shape; // the settings' duct shape: 0 rectangular, 1 round, 2 both
    std::function<void(Model&, Prompt&)> compose;
};

// A duct line's default unit with a damper, a filter, a heater and a
// silencer added through the element picker.
inline void AddDuctElements(Model& m, Prompt& prompt)
{
    AddPickedKinds(m, prompt, {kDamperKind, kFilterKind, kHeaterKind, kSilencerKind});
}

inline const std::vector<FamilyUnit>& FamilyUnits()
{
    static const std::vector<FamilyUnit> units{
        {"sectional unit (filter, heater, cooler, fan; filter and fan above)", 0, 0,
         [](Model& m, Prompt& prompt) {
             ApplyWizardUnit(m, prompt, "10000", "300");
             AddExhaustTier(m, "10000", "300");
             m.view.props.Combo2.ListIndex = 0;
         }},
        {"monoblock", 1, 0, [](Model&, Prompt&) {}},
        {"mini supply unit", 2, 0, [](Model&, Prompt&) {}},
        {"duct line of both shapes with elements", 3, 2, AddDuctElements},
        {"roof fan", 4, 0, [](Model&, Prompt&) {}},
        {"second rectangular line with elements", 6, 0, AddDuctElements},
        {"round duct line with elements", 7, 1, AddDuctElements},
        {"compact unit (filter, heater, cooler, fan)", 8, 0,
         [](Model& m, Prompt&) { ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}}); }},
    };
    return units;
}

// One value the user can see after the run, by name.
struct ShownValue {
    std::string name;
    std::string text;
};

// What a run left to be seen, and whether it reported success.
struct RunSeen {
    bool success = false;
    std::vector<std::string> messages; // the messages shown, questions aside
    std::vector<ShownValue> shown;
};

// The fields of catalogue files ("Qo.db", "Fans", column) read while it
// was installed. A run reads a field many times over: a field already
// known is looked up without copying its names.
using FieldSet = std::set<std::tuple<std::string, std::string, int>, std::less<>>;
class FieldsRead : public FieldReadRecorder {
public:
    void Read(const std::string& file, const std::string& table, int column) override
    {
        if (fields.find(std::tie(file, table, column)) == fields.end()) fields.emplace(file, table, column);
    }
    FieldSet fields;
};

class ShownList {
public:
    void Text(const std::string& name, const std::string& text) { shown.push_back({name, text}); }
    void Number(const std::string& name, double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", v);
        Text(name, text);
    }
    template <typename Array> void Numbers(const std::string& name, const Array& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) Number(name + "[" + std::to_string(i) + "]", values[i]);
    }
    template <typename Array> void Texts(const std::string& name, const Array& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i) Text(name + "[" + std::to_string(i) + "]", texts[i]);
    }
    void Grid(const std::string& name, const GridContents& grid)
    {
        for (std::size_t r = 0; r < grid.Cells.size(); ++r) Texts(name + "[" + std::to_string(r) + "]", grid.Cells[r]);
    }
    std::vector<ShownValue> shown;
};

inline void ListResultParts(ShownList& s, const Model& m)
{
    const auto& [verdict, c, coils, drops, variants, chosen] = ResultParts(m);
    s.Number("CalcOk", verdict.CalcOk());
    s.Number("ElementProblem", verdict.ElementProblem());
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string side = "[" + std::to_string(k) + "]";
        s.Number("DPint" + side, c.DPint[k]);
        s.Number("RecDP" + side, c.RecDP[k]);
        s.Number("FanN" + side, c.FanN[k]);
        s.Text("FanMark" + side, c.FanMark[k]);
        s.Text("MotName" + side, c.MotName[k]);
        s.Number("MotN" + side, c.MotN[k]);
        s.Number("MotI" + side, c.MotI[k]);
        s.Number("MotRec" + side, c.MotRec[k]);
        s.Number("MotF6" + side, c.MotF6[k]);
        s.Number("FanRes3" + side, c.FanRes3[k]);
        s.Number("FanRes4" + side, c.FanRes4[k]);
        s.Number("ThrP" + side, c.ThrP[k]);
        s.Number("FanRes5" + side, c.FanRes5[k]);
        s.Number("GapIn" + side, c.GapIn[k]);
        s.Number("FanB24" + side, c.FanB24[k]);
        s.Number("FanDes" + side, c.FanDes[k]);
        s.Text("BeltType" + side, c.BeltType[k]);
        s.Number("BeltRatio" + side, c.BeltRatio[k]);
        s.Numbers("SndIn" + side, c.SndIn[k]);
        s.Numbers("SndOut" + side, c.SndOut[k]);
        s.Numbers("SndSur" + side, c.SndSur[k]);
    }
    s.Numbers("CoilQ", coils.CoilQ);
    s.Numbers("CoilGw", coils.CoilGw);
    s.Numbers("CoilDPw", coils.CoilDPw);
    s.Numbers("CoilRes4", coils.CoilRes4);
    s.Numbers("CoilFlg", coils.CoilFlg);
    s.Numbers("SecDP", drops.SecDP);
    for (std::size_t p = 0; p < drops.SecDP2.size(); ++p) s.Numbers("SecDP2[" + std::to_string(p) + "]", drops.SecDP2[p]);
    s.Numbers("ListFan", variants.ListFan);
    s.Number("DutyL", variants.DutyL);
    s.Number("DutyP", variants.DutyP);
    s.Number("FanNo", chosen.FanNo);
}

// The main window's status, boxes, lists and tables.
inline void ListMainWindow(ShownList& s, const Model& m)
{
    const MainWindowState& w = m.view.main;
    s.Text("Label4", w.Label4);
    ForEachMainBox(w, [&](const std::string& name, const TextBoxState& box, MainBox) { s.Text(name, box.Text); });
    s.Texts("StatusBar1Panel", w.StatusBar1Panel);
    s.Texts("List2", w.List2.List);
    s.Grid("MSFlexGrid1", m.sections.Tables.MSFlexGrid1);
    s.Grid("MSFlexGrid2", m.sections.Tables.MSFlexGrid2);
    s.Grid("MSFlexGrid3_0", m.sections.Tables.MSFlexGrid3[0]);
    s.Grid("MSFlexGrid3_1", m.sections.Tables.MSFlexGrid3[1]);
}

inline void ListWindows(ShownList& s, const Model& m)
{
    ListMainWindow(s, m);
    ForEachPropControl(m.view.props, [&](const std::string& name, const PropControl& c, PropRole) { s.Text(name, c.Shown()); });
    // The spans of the properties window's fan chart: the wheel's largest
    // flow, pressure and speed.
    s.Numbers("FanLmax", m.circuits.FanLmax);
    s.Numbers("FanLim2", m.circuits.FanLim2);
    s.Numbers("FanNmax", m.circuits.FanNmax);
    if (m.view.acoustic.rows) {
        s.Numbers("inlet", m.view.acoustic.rows->inlet);
        s.Numbers("outlet", m.view.acoustic.rows->outlet);
        s.Numbers("surroundings", m.view.acoustic.rows->surroundings);
    }
}

// Starts the program on the catalogue of `folder`, chooses the unit's family,
// composes the unit and runs it, then opens the acoustic results. A family
// switch that ends the program shows the window's one message. `read`, when
// given, is told of the fields read from the family switch on; `ran`, when
// given, receives the model as the run left it.
inline RunSeen RunFamilyUnit(const FamilyUnit& unit, const std::string& folder, FieldsRead* read = nullptr,
                             Model* ran = nullptr)
{
    Model m;
    ScriptedPrompt prompt;
    m.unit.AppPath = folder;
    m.view.settings.Combo1 = unit.shape;
    m.view.settings.Combo2 = 0;
    StartProg(m);
    SetFieldReadRecorder(read);
    RunSeen seen;
    const LoadResult load = mnuU_Click(m, prompt, unit.entry);
    if (load == LoadResult::Fatal) prompt.Show(MainCatalogueFailure(m), PromptIcon::Critical);
    if (load == LoadResult::Ok) {
        unit.compose(m, prompt);
        mnuRun_Click(m, prompt);
        mnuAcoustic_Click(m);
        seen.success = ResultsValid(m) || m.view.main.Label4 == "Расчёт выполнен успешно!";
    }
    SetFieldReadRecorder(nullptr);
    ShownList s;
    s.Texts("asked", prompt.texts());
    for (const PromptMessage& message : prompt.shown)
        if (message.buttons == PromptButtons::Ok) seen.messages.push_back(message.text);
    ListWindows(s, m);
    ListResultParts(s, m);
    seen.shown = std::move(s.shown);
    if (ran) *ran = m;
    return seen;
}

} // namespace qo::test
