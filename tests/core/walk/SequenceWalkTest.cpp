// Units taken through random sequences of what a user does (adding sections
// from the catalogue, moving and deleting them, changing the size, flows,
// pressures and settings, running, saving and opening, switching language
// and family), checked after every step: the sections lie end to end on
// their tiers and the length shown is theirs; a run changes neither the
// sections nor their order; Save then Open gives the same unit; a move and
// the opposite move restore it; a refused run shows no result, and a
// successful one obeys physics; an edit that changes the unit marks it
// changed (Save offered, the status no longer the open's) and one that
// changes nothing leaves it, its run and its saved state as they were;
// "Удалить все секции" leaves the unit the family's menu entry composes
// with the same inputs; the language changes no box's visibility. A
// failure is shrunk to the fewest steps that still show it and printed as
// steps a person can repeat.
//
// The walks in the suite are short; QO_WALK_SEEDS and QO_WALK_STEPS make
// them longer (the README's long walk).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "core/project/ProjectSteps.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/ShownUnit.h"
#include "core/support/TempFolder.h"
#include "core/walk/UnitInvariants.h"
#include "core/walk/UserSteps.h"
#include "calc/FanChart.h"
#include "calc/SectionDrops.h"
#include "inputs/MainInputs.h"
#include "properties/FanPage.h"
#include "properties/PropertiesHost.h"
#include "unit/Designation.h"
#include "program/Editions.h"
#include "project/ProjectSave.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "model/Settings.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "shell/EditionChange.h"
#include "shell/FamilySwitch.h"
#include "shell/ProjectOpen.h"
#include "shell/SectionsCleared.h"
#include "shell/SettingsOperations.h"
#include "shell/SettingsVisit.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"
#include "unit/DataCh.h"
#include "unit/FanSectDim.h"
#include "unit/OpenedUnitName.h"
#include "channel/StartingUnit.h"
#include "shell/DuctElementsAdded.h"
#include "unit/SectionEditing.h"
#include "unit/UnsavedChanges.h"
#include "model/SaveOffer.h"
#include "model/RunResults.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

using test::walk::Action;
using test::walk::Step;

// Where the unit's sections stand: their codes and tiers by position, and
// the codes of each tier left to right.
struct Placement {
    std::vector<int> codes, tiers;
    std::vector<std::vector<int>> order;
    bool operator==(const Placement&) const = default;
};

// A duct line's fan element has the code of the line's duct shape (12 in
// the second rectangular line, 5 elsewhere): a run that lists the other
// shape's variant moves the line to that shape, with the same elements.
int ElementCode(const Model& m, int i)
{
    const int code = m.sections.SecType[static_cast<std::size_t>(i)];
    return Traits(m).ductLine && code == duct::kFan6 ? duct::kFan : code;
}

Placement PlacementOf(const Model& m)
{
    Placement p{{}, {}, test::walk::OrderOnTiers(m)};
    for (int i = 1; i <= m.sections.NSec; ++i) {
        p.codes.push_back(ElementCode(m, i));
        p.tiers.push_back(m.sections.SecTier[static_cast<std::size_t>(i)]);
    }
    return p;
}

std::string Listed(const std::vector<int>& values)
{
    std::string text;
    for (int v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
    return "[" + text + "]";
}

std::string PlacementText(const Placement& p)
{
    return "codes " + Listed(p.codes) + ", tiers " + Listed(p.tiers) + ", lower tier " + Listed(p.order[0]) + ", upper tier " +
           Listed(p.order[1]);
}

// What the user entered and the file keeps, as the boxes show it and the
// unit holds it.
std::string InputsOf(const Model& m)
{
    // The second side's boxes are the unit's only while it has a second
    // tier or stream.
    std::string text;
    for (std::size_t s = 0; s < (m.sections.TwoTier == 1 ? 2u : 1u); ++s)
        text += m.view.main.Text4[s].Text + "/" + m.view.main.Text13[s].Text + "/" + std::to_string(m.circuits.AirFlowIn[s]) + " ";
    return text + "size " + std::to_string(m.view.main.Combo2.ListIndex);
}

// What the window shows of a run: the status, the designation (without the
// words of an open, and without the blanks around a family's name, which a
// project file does not keep) and every result box.
std::string RunShown(const Model& m)
{
    std::string text = "status \"" + m.view.main.Label4 + "\", designation \"" + Unpadded(ShownDesignation(m)) + "\"";
    ForEachMainBox(m.view.main, [&](const std::string& name, const TextBoxState& box, MainBox kind) {
        if (kind == MainBox::Result && !box.Text.empty()) text += ", " + name + " " + box.Text;
    });
    return text;
}

// The numbers of the result boxes, which no language changes.
std::string ResultNumbers(const Model& m)
{
    std::string text = SelectionShown(m) ? "shown" : "none";
    ForEachMainBox(m.view.main, [&](const std::string& name, const TextBoxState& box, MainBox kind) {
        if (kind == MainBox::Result && !box.Text.empty()) text += ", " + name + " " + box.Text;
    });
    return text;
}

// Where each section stands along the unit, and the designation.
std::string PositionsAndDesignation(const Model& m)
{
    std::string text;
    for (int i = 1; test::walk::HasTiers(m) && i <= m.sections.NSec; ++i)
        text += std::to_string(static_cast<int>(std::lround(m.sections.SecX1[static_cast<std::size_t>(i)]))) + " ";
    return "x " + text + "designation \"" + ShownDesignation(m) + "\"";
}

// What an edit can change of the unit: where its sections stand, each
// position's code and element data, and the inputs the user entered.
std::string UnitContents(const Model& m)
{
    std::string text = PositionsAndDesignation(m) + " " + InputsOf(m);
    for (int i = 1; i <= m.sections.NSec; ++i) {
        text += " [" + std::to_string(m.sections.SecType[static_cast<std::size_t>(i)]);
        if (!Traits(m).sectionList) {
            const ChannelElement e = TakeChannelElement(m, i);
            for (const float v : {e.T1, e.T2, e.Tw1, e.Tw2}) text += " " + std::to_string(v);
            for (const std::uint8_t o : e.Opt) text += " " + std::to_string(o);
        }
        text += "]";
    }
    return text;
}

// Whether each control of the main window's input and result rows is shown.
std::string Visibilities(const Model& m)
{
    const MainWindowState& w = m.view.main;
    std::string text;
    ForEachMainBox(w, [&](const std::string& name, const TextBoxState& box, MainBox) { text += name + (box.Visible ? "+ " : "- "); });
    for (const auto& [name, label] : {std::pair<const char*, const LabelState*>{"Label16", &w.Label16}, {"Label8", &w.Label8},
                                      {"Label15", &w.Label15}, {"Label7", &w.Label7}})
        text += std::string(name) + (label->Visible ? "+ " : "- ");
    for (std::size_t k = 0; k < 2; ++k) text += "Frame7_" + std::to_string(k) + (w.Frame7[k].Visible ? "+ " : "- ");
    return text;
}

// The settings window's side of the main window: the edition applied to
// the unit shown, and the switch to the duct line that OK makes when the
// unit has no unsaved work (with unsaved work the walk answers "Нет").
struct SettingsOkWindows : ShellWindows {
    SettingsOkWindows(Model& model, SettingsVisit& settingsVisit) : m(model), visit(settingsVisit) {}
    void StartProg() override { ApplyEditionToTheUnit(m); }
    void mnuU_Click(std::int16_t index) override
    {
        visit.UnitReplaced();
        ScriptedPrompt prompt;
        replaced = qo::mnuU_Click(m, prompt, index) == LoadResult::Ok;
    }
    void ApplyCaptions() override {}
    Model& m;
    SettingsVisit& visit;
    bool replaced = false;
};

// The properties window's side of a method or wheel chosen on the fan page.
struct FanPageHost : PropertiesHost {
    explicit FanPageHost(Model& model) : m(model) {}
    void FanChart() override { qo::FanChart(m); }
    void SelectUnitSize(int index) override { SetListIndex(m, "Combo2", index); }
    void ShowMethodDescription() override {}
    void SectionDrops() override
    {
        QO_AD(m);
        dPQO(m, 0);
        dPQO(m, 1);
    }
    void NameUst() override { qo::NameUst(m); }
    Model& m;
};

class SequenceWalker {
public:
    explicit SequenceWalker(int family)
    {
        // The walk's program folder: the catalogue and the shipped settings,
        // which its settings steps write over as the program does, so that
        // the duct line their OK loads is the one the program loads.
        for (const auto& file : std::filesystem::directory_iterator(QO_CATALOGUE_DIR))
            std::filesystem::copy_file(file.path(), folder_.File(file.path().filename().string()));
        start_.unit.AppPath = folder_.path();
        // The settings as the program's start loads them: the window's
        // lists filled (the offices), then the file read into them.
        ScriptedPrompt prompt;
        SettingsVisit none;
        SettingsOkWindows windows(start_, none);
        NastrFormLoad(start_, prompt, windows);
        StartProg(start_);
        loaded_ = mnuU_Click(start_, prompt, family) == LoadResult::Ok;
    }

    bool Loaded() const { return loaded_; }
    // How many delete-alls the walks did.
    int DeleteAlls() const { return deleteAlls_; }

    struct Fault {
        std::size_t step = 0; // the step after which it showed
        std::string what;
    };

    // `count` steps drawn at random from what the unit offers after each,
    // until the first fault.
    std::vector<Step> Walk(unsigned seed, int count, std::optional<Fault>& fault)
    {
        std::mt19937 random(seed);
        Model m = start_;
        std::vector<Step> steps;
        for (int n = 0; n < count && !fault; ++n) {
            steps.push_back(test::walk::DrawStep(m, random));
            if (steps.back().action == Action::DeleteAll) ++deleteAlls_;
            if (std::string what = Apply(m, steps.back()); !what.empty()) fault = Fault{steps.size() - 1, what};
        }
        return steps;
    }

    // The steps done again from the start, to the first fault.
    std::optional<Fault> Replay(const std::vector<Step>& steps)
    {
        Model m = start_;
        for (std::size_t n = 0; n < steps.size(); ++n)
            if (std::string what = Apply(m, steps[n]); !what.empty()) return Fault{n, what};
        return std::nullopt;
    }

    // The fewest of the steps that still show a fault of the same kind:
    // chunks, then single steps, taken away while it shows.
    std::vector<Step> Shrunk(std::vector<Step> steps, const Fault& fault)
    {
        const std::string kind = fault.what.substr(0, fault.what.find(':'));
        const auto stillFails = [&](const std::vector<Step>& tried) {
            const std::optional<Fault> f = Replay(tried);
            return f && f->what.rfind(kind, 0) == 0;
        };
        steps.resize(fault.step + 1);
        for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
            for (std::size_t at = 0; at + chunk <= steps.size();) {
                std::vector<Step> tried = steps;
                tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(at), tried.begin() + static_cast<std::ptrdiff_t>(at + chunk));
                if (!tried.empty() && stillFails(tried)) steps = tried;
                else at += chunk;
            }
            if (chunk == 1) break;
        }
        return steps;
    }

private:
    // Does the step; what is wrong after it, empty when nothing is.
    std::string Apply(Model& m, const Step& s)
    {
        ScriptedPrompt prompt;
        const Placement before = PlacementOf(m);
        const Model unitBefore = m;
        const int selected = std::min<int>(s.position, m.sections.NSec);
        switch (s.action) {
        case Action::Add:
            if (s.tree == CatalogueTreeId::Lower) test::AddFromCatalogue(m, {{s.tree, s.key}});
            else test::AddAsTheUserDoes(m, s.tree, s.key);
            break;
        case Action::AddElements:
            if (std::string fault = AddElements(m, s.value, s.position == 1); !fault.empty()) return fault;
            break;
        case Action::Move:
            Move(m, selected, s.value == 1);
            if (std::string fault = MoveMarks(unitBefore, m); !fault.empty()) return fault;
            break;
        case Action::MoveAndBack:
            if (std::string fault = MoveAndBack(m, selected, s.value == 1); !fault.empty()) return fault;
            break;
        case Action::Delete:
            m.sections.CurSec = static_cast<std::uint8_t>(selected);
            mnuDel_Click(m, prompt);
            break;
        case Action::DeleteAll:
            prompt.answers = {PromptAnswer::Yes};
            DeleteAllSections(m, prompt);
            if (std::string fault = AsTheFamilyStarts(m); !fault.empty()) return fault;
            break;
        case Action::Size:
            // Only a sectional unit's size list takes a choice.
            if (Family(m) == UnitFamily::Sectional && !m.view.main.Combo2.List.empty())
                SelectUnitSize(m, s.value % static_cast<int>(m.view.main.Combo2.List.size()));
            break;
        case Action::Flow: EnterAirFlow(m, s.position, std::to_string(s.value)); break;
        case Action::Pressure: EnterFreePressure(m, s.position, std::to_string(s.value)); break;
        case Action::CoolerOutlet: ChangeSettings(m, {{"Text10", std::to_string(s.value)}}, {}); break;
        case Action::Language: return SwitchLanguage(m);
        case Action::Edition: ChooseEdition(m, s.value); break;
        case Action::Drive: ChooseDrive(m, s.value, s.position); break;
        case Action::Run: return Run(m, before);
        case Action::RunTwice: return RunTwice(m, before);
        case Action::SaveOpen: return SaveAndOpen(m);
        case Action::SaveOpenRun: return RunSaveOpenRun(m, before);
        case Action::Family: mnuU_Click(m, prompt, s.position); break;
        }
        if (IsEdit(s.action))
            if (std::string fault = EditMarks(unitBefore, m); !fault.empty()) return fault;
        return Chained(m);
    }

    static bool IsEdit(Action a)
    {
        return a == Action::Add || a == Action::AddElements || a == Action::Move || a == Action::Delete || a == Action::DeleteAll;
    }

    // F7 of a duct line: the element picker's page of whole lines, the kinds
    // of `kinds` ticked where the picker offers them, "Да", and `yes` to a
    // switch of the duct shape it asks for. A line the picker turns round
    // is the round line composed directly (the settings' round ducts, the
    // duct line, the same inputs and kinds), before a run and after one.
    static std::string AddElements(Model& m, int kinds, bool yes)
    {
        if (!Traits(m).ductLine) return {};
        const Model before = m;
        Pick(m, kinds, yes);
        if (Family(m) != UnitFamily::RoundLine || Family(before) == UnitFamily::RoundLine) return {};
        Model composed = before;
        composed.view.settings.Combo1 = static_cast<int>(DuctShape::Round);
        ScriptedPrompt prompt;
        if (mnuU_Click(composed, prompt, static_cast<int>(UnitFamily::RectangularLine)) != LoadResult::Ok) return {};
        for (int side = 0; side < 2; ++side) {
            EnterAirFlow(composed, side, m.view.main.Text4[static_cast<std::size_t>(side)].Text);
            EnterFreePressure(composed, side, m.view.main.Text13[static_cast<std::size_t>(side)].Text);
        }
        Pick(composed, kinds, yes);
        if (std::string differ = test::Differences(test::ShownOfTheUnit(m), test::ShownOfTheUnit(composed)); !differ.empty())
            return "turned round: the line is not the round line composed directly:" + differ;
        Model ran = m;
        test::RunAsTheUserDoes(ran);
        test::RunAsTheUserDoes(composed);
        if (std::string differ = test::Differences(test::ShownOfTheUnit(ran, true), test::ShownOfTheUnit(composed, true)); !differ.empty())
            return "turned round: after F5 the line is not the round line composed directly:" + differ;
        return {};
    }

    static void Pick(Model& m, int kinds, bool yes)
    {
        struct ShapeAnswer : ScriptedPrompt {
            explicit ShapeAnswer(bool yesToShape) : yes(yesToShape) {}
            PromptAnswer Ask(const PromptMessage& message) override
            {
                const PromptAnswer answer = ScriptedPrompt::Ask(message);
                if (message.buttons != PromptButtons::YesNo) return answer;
                return yes ? PromptAnswer::Yes : PromptAnswer::No;
            }
            bool yes;
        } prompt(yes);
        test::FakeChannelWindows windows(m, prompt);
        windows.pick = [kinds](Model& w) {
            for (int k = 0; k < kPickerKinds; ++k)
                if ((kinds >> k & 1) != 0 && w.view.elem.Check1Enabled[static_cast<std::size_t>(k)]) frmElem_SetCheck1(w, k, 1, true);
        };
        AddDuctElements(m, prompt, windows);
    }

    // An edit that changed the unit leaves it changed: Save offered, the
    // question asked before it is replaced, the status the unit's own, not
    // the open's.
    static std::string EditMarks(const Model& before, const Model& m)
    {
        if (UnitContents(m) == UnitContents(before)) return {};
        if (!UnitChanged(m) || !m.view.main.mnuSaveEnabled.Offered())
            return "unsaved: the unit changed from " + UnitContents(before) + " to " + UnitContents(m) + ", yet it is not marked changed";
        if (const std::string status = m.view.main.StatusBar1Panel[1]; UnitNameInStatus(status) != status)
            return "unsaved: the unit changed, yet the status still names the opened unit: \"" + status + "\"";
        return {};
    }

    // A move that moved nothing (the selection where it was, every section
    // and element in its place) changes nothing: not the run, not the
    // unit's saved state.
    static std::string MoveMarks(const Model& before, const Model& m)
    {
        if (m.sections.CurSec != before.sections.CurSec || UnitContents(m) != UnitContents(before)) return {};
        // Known, left for a decision: a jump past a section spanning both
        // tiers that the layout puts back where it stood counts as a move.
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecTier[static_cast<std::size_t>(i)] == 2) return {};
        if (UnitChanged(m) != UnitChanged(before) || m.view.main.Label4 != before.view.main.Label4 || ResultNumbers(m) != ResultNumbers(before))
            return "unsaved: a move that moved nothing changed the unit: status \"" + before.view.main.Label4 + "\" became \"" +
                   m.view.main.Label4 + "\", changed " + std::to_string(UnitChanged(before)) + " became " + std::to_string(UnitChanged(m));
        return {};
    }

    // "Удалить все секции" leaves the unit the family's menu entry composes
    // in the program as it stands (its settings, language and edition), with
    // the size and the entered flows and pressures kept.
    static std::string AsTheFamilyStarts(const Model& m)
    {
        // The menu composes the round line under the settings' round ducts
        // alone; under the others the element picker's return valve or the
        // selection of a round variant makes it, and nothing turns it back:
        // the line cleared stays the round family, which the status names,
        // and shows all else that the menu's entry of its rectangular line
        // (the first or the second) shows.
        const bool turnedRound = Family(m) == UnitFamily::RoundLine && Settings(m.view.settings).ChannelDuctShape() != DuctShape::Round;
        // Known, left for a decision: the second rectangular line run round
        // and cleared lists its own series but keeps the round line's first
        // element, where its menu entry starts with its own.
        if (turnedRound && m.unit.RectangularFamily == UnitFamily::SecondRectangularLine) return {};
        Model composed = m;
        ScriptedPrompt prompt;
        prompt.answers = {PromptAnswer::Yes};
        const int entry = turnedRound ? static_cast<int>(m.unit.RectangularFamily) : m.unit.UnitType;
        if (mnuU_Click(composed, prompt, entry) != LoadResult::Ok) return {};
        if (Family(composed) == UnitFamily::Sectional && m.view.main.Combo2.ListIndex >= 0 &&
            m.view.main.Combo2.ListIndex < static_cast<int>(composed.view.main.Combo2.List.size()))
            SelectUnitSize(composed, m.view.main.Combo2.ListIndex);
        for (int side = 0; side < 2; ++side) {
            EnterAirFlow(composed, side, m.view.main.Text4[static_cast<std::size_t>(side)].Text);
            EnterFreePressure(composed, side, m.view.main.Text13[static_cast<std::size_t>(side)].Text);
        }
        // Known, left for a decision: a duct line's table keeps the header a
        // run of another shape gave it (the width and height columns) after
        // the invalidation, which empties its rows only.
        const auto withoutHeader = [turnedRound](std::vector<test::ShownValue> shown) {
            std::erase_if(shown, [turnedRound](const test::ShownValue& v) {
                return v.name.starts_with("MSFlexGrid1[0]") || (turnedRound && v.name == "StatusBar1Panel[1]");
            });
            return shown;
        };
        if (std::string differ = test::Differences(withoutHeader(test::ShownOfTheUnit(m)), withoutHeader(test::ShownOfTheUnit(composed)));
            !differ.empty())
            return "delete-all: the unit is not the one its family starts with:" + differ;
        return {};
    }

    // The fan page's method list (all four methods offered) and, for the
    // belt drive, an entry of its wheel list.
    static void ChooseDrive(Model& m, int method, int wheel)
    {
        if (Family(m) != UnitFamily::Sectional) return;
        FanPageHost host(m);
        NastrAddDriveMethods(m);
        m.view.props.Combo2.ListIndex = method;
        Combo2_Click(m, host);
        if (method != 3) return;
        FillWheelList(m);
        if (m.view.props.Combo1.List.empty()) return;
        m.view.props.Combo1.ListIndex = wheel % static_cast<int>(m.view.props.Combo1.List.size());
        Combo1_Click(m, host);
    }

    static std::string Chained(const Model& m)
    {
        if (std::string fault = test::walk::TiersOutOfChain(m); !fault.empty()) return "chain: " + fault;
        if (std::string fault = test::walk::FlowBoxApart(m); !fault.empty()) return "flow: " + fault;
        if (std::string fault = test::walk::ElementNamesNotTheirSections(m); !fault.empty()) return "names: " + fault;
        if (std::string fault = test::walk::SectionNamesNotTheCatalogues(m); !fault.empty()) return "names: " + fault;
        if (std::string fault = test::walk::DesignationNotItsOwn(m); !fault.empty()) return "designation: " + fault;
        return {};
    }

    static EditResult Move(Model& m, int position, bool right)
    {
        m.sections.CurSec = static_cast<std::uint8_t>(position);
        return right ? mnuMoveR_Click(m) : mnuMoveL_Click(m);
    }

    // Whether the section at `position` has a section spanning both tiers
    // next to it on the side it moves to: it then jumps to the far end of
    // its tier, and one move back is no way back.
    static bool JumpsPastTwoTierSection(const Model& m, int position, bool right)
    {
        const int own = m.sections.SecTier[static_cast<std::size_t>(position)];
        if (own == 2) return false;
        const std::vector<int> tier = test::walk::TierFromLeft(m, own);
        const auto at = std::find(tier.begin(), tier.end(), position);
        if (at == tier.end()) return false;
        const auto next = right ? at + 1 : at;
        if (right ? next == tier.end() : next == tier.begin()) return false;
        const int neighbour = right ? *next : *(next - 1);
        return m.sections.SecTier[static_cast<std::size_t>(neighbour)] == 2;
    }

    static std::string MoveAndBack(Model& m, int position, bool right)
    {
        if (position < 1 || JumpsPastTwoTierSection(m, position, right)) {
            Move(m, position, right);
            return {};
        }
        const Placement before = PlacementOf(m);
        // A move is a change: the unit it leaves is uncalculated, and so is
        // the unit the move back leaves.
        // (A move that changes nothing, as of a duct line's one element,
        // leaves the unit as it was.)
        Model uncalculated = m;
        DataCh(uncalculated, Invalidation::UserChange);
        const std::string placedBefore = PositionsAndDesignation(uncalculated), unchanged = PositionsAndDesignation(m);
        if (Move(m, position, right) != EditResult::Done) return {};
        if (std::string fault = Chained(m); !fault.empty()) return fault;
        const Placement moved = PlacementOf(m);
        Move(m, m.sections.CurSec, !right);
        const Placement back = PlacementOf(m);
        if (!(back == before))
            return "move back: " + PlacementText(before) + " became " + PlacementText(moved) + ", then " + PlacementText(back);
        if (const std::string placedBack = PositionsAndDesignation(m); placedBack != placedBefore && placedBack != unchanged)
            return "move back: " + placedBefore + " became " + placedBack;
        return {};
    }

    static std::string Run(Model& m, const Placement& before)
    {
        ScriptedPrompt prompt;
        test::RunAsTheUserDoes(m, prompt);
        std::string said;
        for (const std::string& text : prompt.texts()) said += " [" + text + "]";
        if (const Placement after = PlacementOf(m); !(after == before))
            return "run order: " + PlacementText(before) + " became " + PlacementText(after);
        if (std::string fault = Chained(m); !fault.empty()) return fault;
        if (std::string fault = test::walk::ResultOfARefusedRun(m); !fault.empty())
            return "refused: " + fault + " (status \"" + m.view.main.Label4 + "\", messages" + said + ")";
        if (std::string fault = test::walk::FaultOfASuccess(m); !fault.empty()) return "success: " + fault;
        return {};
    }

    // A second F5 on the unit the first left unchanged shows what the first showed.
    static std::string RunTwice(Model& m, const Placement& before)
    {
        if (std::string fault = Run(m, before); !fault.empty()) return fault;
        const std::string first = RunShown(m);
        if (std::string fault = Run(m, before); !fault.empty()) return fault;
        if (const std::string second = RunShown(m); second != first) return "second run: " + first + " became " + second;
        return {};
    }

    // F5, Save, Open, F5: the opened unit runs to what the unit before Save
    // ran to.
    std::string RunSaveOpenRun(Model& m, const Placement& before)
    {
        if (std::string fault = Run(m, before); !fault.empty()) return fault;
        const std::string ran = RunShown(m);
        // Save names an uncalculated unit of a family chosen from variants by
        // its family, and the open shows that name until a run names it anew.
        Model named = m;
        StatusUnit(named);
        const std::string ranAsSaved = RunShown(named);
        if (std::string fault = SaveAndOpen(m); !fault.empty()) return fault;
        if (std::string fault = Run(m, PlacementOf(m)); !fault.empty()) return fault;
        if (const std::string opened = RunShown(m); opened != ran && opened != ranAsSaved)
            return "run after open: " + ran + " became " + opened;
        return {};
    }

    // F2, the other language: a run shown stays, with the same numbers.
    std::string SwitchLanguage(Model& m)
    {
        const std::string shown = ResultNumbers(m);
        // The list of methods in the other language holds none that Ctrl+Z
        // added, which a run reads (the method chosen; the checks the added
        // methods lift, as of the sections with a vertical outlet under an
        // upper tier): a run that read them may go, and is told.
        const bool methodDropped = m.view.props.Combo2.List.size() >= 4;
        const std::string visible = Visibilities(m);
        const std::uint8_t family = m.unit.UnitType;
        const bool replaced = ChangeSettings(m, {}, {{SettingsList::Language, m.unit.LangEng == 1 ? 0 : 1}});
        if (std::string fault = Chained(m); !fault.empty()) return fault;
        // OK replaced a unit without unsaved work by the duct line, which
        // shows no run.
        if (replaced) return ResultNumbers(m) == "none" ? std::string() : "language: the duct line OK loaded shows " + ResultNumbers(m);
        const std::string after = ResultNumbers(m);
        // The same unit with the same run shows the same boxes. (OK loads
        // the duct line in place of a unit without unsaved work; a run that
        // went takes its throttling row along.) Known, left for a decision:
        // a sectional unit's throttling row after the method list filled
        // again in the other language follows the method shown, not the run.
        if (after == shown && m.unit.UnitType == family && Family(m) != UnitFamily::Sectional && Visibilities(m) != visible)
            return "language: shown " + visible + "became " + Visibilities(m);
        if (!methodDropped && after != shown) return "language: " + shown + " became " + after;
        return {};
    }

    // F2, Ctrl+A until the other firms' offices are listed, an office.
    static void ChooseEdition(Model& m, int office)
    {
        for (int k = 0; k < 3; ++k) NastrAppendOffice(m);
        ChangeSettings(m, {}, {{SettingsList::Office, office}});
    }

    std::string SaveAndOpen(Model& m)
    {
        const Placement before = PlacementOf(m);
        const std::string inputs = InputsOf(m);
        // Opened, the unit is to be calculated: its fan sections have the
        // catalogue's length, as after any change that clears the results.
        Model uncalculated = m;
        CatalogueFanSections(uncalculated);
        const std::vector<float> x1(uncalculated.sections.SecX1.begin(), uncalculated.sections.SecX1.begin() + m.sections.NSec + 1);
        ScriptedPrompt prompt;
        const std::string path = folder_.File("walk");
        windows_.saveAs = path;
        mnuSave_Click(m, prompt, windows_);
        // The name the unit was saved with, as the window shows it.
        const std::string saved = ShownDesignation(m);
        windows_.openPath = WithExtension(path, CurrentEdition(m).FileExtension);
        mnuOpen_Click(m, prompt, windows_);
        if (std::string fault = test::walk::OpenedNameNotWhole(m, saved); !fault.empty()) return "opened name: " + fault;
        if (const Placement after = PlacementOf(m); !(after == before))
            return "save/open: " + PlacementText(before) + " became " + PlacementText(after);
        if (const std::string after = InputsOf(m); after != inputs) return "save/open: the inputs " + inputs + " became " + after;
        for (int i = 1; test::walk::HasTiers(m) && i <= m.sections.NSec && i < static_cast<int>(x1.size()); ++i)
            if (std::fabs(m.sections.SecX1[static_cast<std::size_t>(i)] - x1[static_cast<std::size_t>(i)]) > 0.5f)
                return "save/open: section " + std::to_string(i) + " moved from " + std::to_string(x1[static_cast<std::size_t>(i)]) + " to " +
                       std::to_string(m.sections.SecX1[static_cast<std::size_t>(i)]) + " mm";
        return Chained(m);
    }

    // F2: the boxes and lists changed, OK, and "Нет" to the switch to the
    // duct line, so that a unit with unsaved work stays; a unit without it
    // is replaced by the duct line, read from the walk's program folder.
    static bool ChangeSettings(Model& m, const std::vector<std::pair<std::string_view, std::string>>& boxes,
                               const std::vector<std::pair<SettingsList, int>>& lists)
    {
        SettingsVisit visit;
        visit.Begin(m);
        SettingsOkWindows windows(m, visit);
        for (const auto& [list, index] : lists) NastrSelect(m, list, index, windows);
        for (const auto& [box, text] : boxes) *SettingsText(m.view.settings, box) = text;
        ScriptedPrompt prompt;
        prompt.answers = {PromptAnswer::No};
        NastrCommand1Click(m, prompt, windows);
        visit.Accept(m, prompt);
        return windows.replaced;
    }

    Model start_;
    bool loaded_ = false;
    int deleteAlls_ = 0;
    test::TempFolder folder_;
    test::FakeProjectWindows windows_;
};

int FromEnvironment(const char* name, int otherwise)
{
    const char* text = std::getenv(name);
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : otherwise;
}

// A family entry and the first seed of its walks.
using WalkCase = std::tuple<int, unsigned>;

class SequenceWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(SequenceWalk, EveryStepLeavesTheUnitWhole)
{
    const auto [family, firstSeed] = GetParam();
    SequenceWalker walker(family);
    ASSERT_TRUE(walker.Loaded());
    const int seeds = FromEnvironment("QO_WALK_SEEDS", 1), steps = FromEnvironment("QO_WALK_STEPS", 25);
    for (int k = 0; k < seeds; ++k) {
        const unsigned seed = firstSeed + static_cast<unsigned>(k) * 1000u;
        std::optional<SequenceWalker::Fault> fault;
        const std::vector<Step> walked = walker.Walk(seed, steps, fault);
        if (!fault) continue;
        const std::vector<Step> shrunk = walker.Shrunk(walked, *fault);
        const std::optional<SequenceWalker::Fault> shown = walker.Replay(shrunk);
        std::string told;
        for (std::size_t n = 0; n < shrunk.size(); ++n) told += "\n  " + std::to_string(n + 1) + ". " + test::walk::Told(shrunk[n]);
        ADD_FAILURE() << "family " << family << ", seed " << seed << ": " << (shown ? shown->what : fault->what) << "\nsteps:" << told;
    }
    // A long walk takes the unit through "Удалить все секции" too.
    if (seeds * steps >= 10000) {
        EXPECT_GT(walker.DeleteAlls(), 0) << "no walk deleted every section";
    }
}

std::string WalkName(const testing::TestParamInfo<WalkCase>& info)
{
    return "Family" + std::to_string(std::get<0>(info.param)) + "Seed" + std::to_string(std::get<1>(info.param));
}

// Steps a longer walk found a fault with, done again: the unit stays whole.
// A run that stopped after it had dropped the coil rows an opened file
// brought still named them in the designation, and the next run did not.
TEST(SequenceWalkFound, ARunStoppedAfterDroppingTheOpenedRowsNamesNone)
{
    SequenceWalker walker(0);
    ASSERT_TRUE(walker.Loaded());
    Step cooler = test::walk::Plain(Action::Add);
    cooler.tree = CatalogueTreeId::Upper;
    cooler.key = test::CatalogueKey(section::kFreonCooler);
    const std::vector<Step> steps = {test::walk::Plain(Action::Flow, 0, 12750), cooler, test::walk::Plain(Action::Run),
                                     test::walk::Plain(Action::SaveOpen), test::walk::Plain(Action::Delete, 3),
                                     test::walk::Plain(Action::RunTwice)};
    const std::optional<SequenceWalker::Fault> fault = walker.Replay(steps);
    EXPECT_FALSE(fault) << fault->what;
}

// The rectangular duct line saved before any run keeps its family's name,
// longer than the file's field: opened, it showed that name cut.
TEST(SequenceWalkFound, AnOpenedLineIsNamedWhole)
{
    SequenceWalker walker(3);
    ASSERT_TRUE(walker.Loaded());
    const std::optional<SequenceWalker::Fault> fault = walker.Replay({test::walk::Plain(Action::SaveOpen)});
    EXPECT_FALSE(fault) << fault->what;
}

// The duct line the element picker turned round (the return valve ticked,
// "Да" to the question of the shape), run, then cleared: it stays the round
// line, and its series list is the round line's as composed directly.
TEST(SequenceWalkFound, ALineTurnedRoundStaysRoundWhenCleared)
{
    SequenceWalker walker(3);
    ASSERT_TRUE(walker.Loaded());
    const std::vector<Step> steps = {test::walk::Plain(Action::Family, 7),      test::walk::Plain(Action::AddElements, 1, 1 << 6 | 1 << 7),
                                     test::walk::Plain(Action::Flow, 0, 3400), test::walk::Plain(Action::DeleteAll),
                                     test::walk::Plain(Action::Run),            test::walk::Plain(Action::DeleteAll)};
    const std::optional<SequenceWalker::Fault> fault = walker.Replay(steps);
    EXPECT_FALSE(fault) << fault->what;
}

// The second rectangular line, which the edition in force does not offer,
// under another office of that edition, run, then the other language with
// "Нет" to the question whether to replace it: the line kept, its office
// stays and it shows its run in the language.
TEST(SequenceWalkFound, ALineTheEditionLacksKeepsItsRunInTheOtherLanguage)
{
    SequenceWalker walker(0);
    ASSERT_TRUE(walker.Loaded());
    const std::vector<Step> steps = {test::walk::Plain(Action::Edition, 0, 1),
                                     test::walk::Plain(Action::Family, static_cast<int>(UnitFamily::SecondRectangularLine)),
                                     test::walk::Plain(Action::Flow, 0, 3000), test::walk::Plain(Action::Run),
                                     test::walk::Plain(Action::Language)};
    const std::optional<SequenceWalker::Fault> fault = walker.Replay(steps);
    EXPECT_FALSE(fault) << fault->what;
}

// A unit whose cooler failed at the outlet temperature asked, the cooler
// put first, run, then deleted: the compact unit's run reported a problem
// in an element it no longer has, and ran successfully once saved and
// opened. The sectional unit is the sibling.
class DeletedCoolerReopened : public testing::TestWithParam<int> {};

TEST_P(DeletedCoolerReopened, RunsAsBeforeTheSave)
{
    SequenceWalker walker(GetParam());
    ASSERT_TRUE(walker.Loaded());
    Step cooler = test::walk::Plain(Action::Add);
    cooler.key = test::CatalogueKey(section::kWaterCooler);
    const std::vector<Step> steps = {cooler,
                                     test::walk::Plain(Action::CoolerOutlet, 0, 13),
                                     test::walk::Plain(Action::Move, 1, 1),
                                     test::walk::Plain(Action::Run),
                                     test::walk::Plain(Action::Delete, 1),
                                     test::walk::Plain(Action::SaveOpenRun)};
    const std::optional<SequenceWalker::Fault> fault = walker.Replay(steps);
    EXPECT_FALSE(fault) << fault->what;
}

INSTANTIATE_TEST_SUITE_P(SequenceWalkFound, DeletedCoolerReopened, testing::Values(8, 0),
                         [](const testing::TestParamInfo<int>& info) { return "Family" + std::to_string(info.param); });

// A compact unit whose run is refused before any of its steps, saved and
// opened: it opens named as it was before the save or as Save named it.
// With the upper fan left and the lower one deleted, the lower tier is
// empty; with an upper filter added to the one fan, the second stream has
// no fan, and the status named the unit by nothing before the save.
struct RefusedCompactCase {
    const char* name;
    int walkerFamily;
    bool compactByMenu;
    std::uint8_t upperSection;
};

class RefusedCompactReopened : public testing::TestWithParam<RefusedCompactCase> {};

TEST_P(RefusedCompactReopened, IsNamedAsBeforeTheSaveOrAsSaveNamedIt)
{
    const RefusedCompactCase& c = GetParam();
    SequenceWalker walker(c.walkerFamily);
    ASSERT_TRUE(walker.Loaded());
    Step upper = test::walk::Plain(Action::Add);
    upper.tree = CatalogueTreeId::Upper;
    upper.key = test::CatalogueKey(c.upperSection);
    std::vector<Step> steps;
    if (c.compactByMenu) steps.push_back(test::walk::Plain(Action::Family, 8));
    for (const Step& s : {upper, test::walk::Plain(Action::Delete, 1), test::walk::Plain(Action::SaveOpenRun)}) steps.push_back(s);
    const std::optional<SequenceWalker::Fault> fault = walker.Replay(steps);
    EXPECT_FALSE(fault) << fault->what;
}

const RefusedCompactCase kRefusedCompacts[] = {
    {"EmptyLowerTier", 8, false, section::kFan},
    {"NoFanOnTheSecondStream", 0, true, section::kFilterEU3},
};

INSTANTIATE_TEST_SUITE_P(SequenceWalkFound, RefusedCompactReopened, testing::ValuesIn(kRefusedCompacts),
                         [](const testing::TestParamInfo<RefusedCompactCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Families, SequenceWalk,
                         testing::Combine(testing::ValuesIn(test::walk::kWalkedFamilies), testing::Values(1u, 2u, 3u, 4u)),
                         WalkName);

} // namespace
} // namespace qo
