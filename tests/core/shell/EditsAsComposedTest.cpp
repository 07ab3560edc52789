// Every edit leaves the unit it leaves: after a deletion, "Удалить все
// секции" or an edition change, the window shows what the same unit shows
// when it is composed directly (the family started, its sections added),
// before a run and after one: the designation, the status, every box and
// table row, the mounting list, and each section's element names and
// options (a duct line's element's design conditions too). Delete-all
// leaves the family's own fan or block with its own data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channel/ElementPicker.h"
#include "channel/StartingUnit.h"
#include "core/channel/ChannelFixture.h"
#include "core/project/ProjectSteps.h"
#include "core/run/FamilyRuns.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/ShownUnit.h"
#include "core/support/TempFolder.h"
#include "inputs/MainInputs.h"
#include "model/Model.h"
#include "model/SectionCodes.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "project/ProjectSave.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "shell/EditionChange.h"
#include "shell/FamilySwitch.h"
#include "shell/NewProject.h"
#include "shell/ProjectOpen.h"
#include "shell/SectionDeleted.h"
#include "shell/SettingsOperations.h"
#include "shell/SettingsVisit.h"
#include "shell/ShellWindows.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"
#include "unit/SectionEditing.h"
#include "unit/Selection.h"

namespace qo {
namespace {

using Steps = std::function<void(Model&)>;

// The settings window's side of the main window while an office is chosen:
// the edition applied to the unit shown.
struct EditionWindows : ShellWindows {
    // Gives the settings window a main-window side acting on this model: its StartProg hook
    // applies the edition to the unit already shown, and the family menu and caption hooks do
    // nothing, so the selection reaches the unit only through ApplyEditionToTheUnit.
    explicit EditionWindows(Model& model) : m(model) {}
    void StartProg() override { ApplyEditionToTheUnit(m); }
    void mnuU_Click(std::int16_t) override {}
    void ApplyCaptions() override {}
    Model& m;
};

// The family menu's entry; the round line is the duct line's entry under
// the settings' round ducts.
void StartFamily(Model& m, int entry)
{
    ScriptedPrompt prompt;
    // Entry 7 has no menu entry of its own: the settings' duct shape is set to 1 and entry 3 is
    // clicked; the assertion then requires UnitType 7, so the shape is what makes the line round.
    if (entry == 7) m.view.settings.Combo1 = 1;
    ASSERT_EQ(mnuU_Click(m, prompt, entry == 7 ? 3 : entry), LoadResult::Ok);
    ASSERT_EQ(m.unit.UnitType, entry);
}

// The program as it starts: the shipped settings (the office `office`
// when one is given), the sectional unit.
Model StartedProgram(int office = -1)
{
    Model m;
    // The catalogue folder is set before the shipped settings are read and StartProg runs; an
    // office of -1 keeps the settings file's own office.
    m.unit.AppPath = QO_CATALOGUE_DIR;
    ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), m.view.settings, {});
    if (office >= 0) m.view.settings.Combo2 = office;
    StartProg(m);
    // Every started program holds the sectional family, so each case's steps begin from the same
    // shown unit.
    StartFamily(m, 0);
    return m;
}

// F2, Ctrl+A three times, an entry of "Город".
void Office(Model& m, int office)
{
    for (int k = 0; k < 3; ++k) NastrAppendOffice(m);
    // The selection is handed EditionWindows, so its StartProg hook lands on ApplyEditionToTheUnit
    // for this model.
    EditionWindows windows(m);
    NastrSelect(m, SettingsList::Office, office, windows);
}

// F2, the other language, OK, and "Нет" to the duct line OK offers, so
// that the unit stays (the settings file written to a folder of its own).
void OtherLanguage(Model& m)
{
    test::ChooseInSettings(m, SettingsList::Language, m.unit.LangEng == 1 ? 0 : 1, PromptAnswer::No);
}

void Add(Model& m, CatalogueTreeId tree, std::initializer_list<int> codes)
{
    // Each code is added in a call of its own; an ASSERT here leaves only this helper, and the
    // test checks HasFatalFailure before comparing.
    for (int code : codes) ASSERT_TRUE(test::AddFromCatalogue(m, {{tree, test::CatalogueKey(code)}}));
}

// The section at the n-th place of tier `tier` whose code is `code`, selected.
void Select(Model& m, int code, int tier)
{
    // Sections are numbered from 1; the lowest-numbered section matching both code and tier is
    // selected.
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[static_cast<std::size_t>(i)] == code && m.sections.SecTier[static_cast<std::size_t>(i)] == tier) {
            m.sections.CurSec = static_cast<std::uint8_t>(i);
            return;
        }
    FAIL() << "no section " << code << " on tier " << tier;
}

// The entry of "Типоразмер" that names size `size`.
void SelectSize(Model& m, const std::string& size)
{
    const std::vector<std::string>& sizes = m.view.main.Combo2.List;
    for (std::size_t k = 0; k < sizes.size(); ++k)
        if (sizes[k].size() >= size.size() && sizes[k].compare(sizes[k].size() - size.size(), size.size(), size) == 0) {
            SelectUnitSize(m, static_cast<int>(k));
            return;
        }
    FAIL() << "no size " << size;
}

void Delete(Model& m)
{
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
}

void DeleteAll(Model& m)
{
    ScriptedPrompt prompt;
    // The one answer, Yes, confirms the deletion of all sections; the command's result is not
    // checked.
    prompt.answers = {PromptAnswer::Yes};
    mnuDelAll_Click(m, prompt);
}

// F7 the lower section `code`, "Да"; the section selected, Ctrl+Left, so
// that it stands first; "Удалить все секции", "Да".
void PutFirstAndDeleteAll(Model& m, int code)
{
    Add(m, CatalogueTreeId::Lower, {code});
    Select(m, code, 0);
    // A single move left puts the section first only if it was added second; the next assertion
    // checks that it stands first.
    ASSERT_EQ(mnuMoveL_Click(m), EditResult::Done);
    ASSERT_EQ(m.sections.SecType[1], code);
    DeleteAll(m);
}

void Run(Model& m) { test::RunAsTheUserDoes(m); }

// New (its information window closed as it stands), the new-unit wizard's
// OK for a filter, heater and cooler at size 12.
struct WizardWindows : NewProjectWindows {
    explicit WizardWindows(Model& model) : m(model) {}
    void ShowProjectInfo() override {}
    bool BuildNewUnit() override
    {
        // The wizard's unit is built with 10000 and 300, and true lets the New command go on with
        // it.
        ScriptedPrompt prompt;
        test::ApplyWizardUnit(m, prompt, "10000", "300");
        return true;
    }
    Model& m;
};

void Wizard(Model& m)
{
    ScriptedPrompt prompt; // "Да" to losing unsaved changes
    WizardWindows windows(m);
    // mnuNew_Click must return true, which also shows the wizard's unit replaced the one before.
    ASSERT_TRUE(mnuNew_Click(m, prompt, windows));
}

void DuctElements(Model& m)
{
    ScriptedPrompt prompt;
    // Filter, heater and silencer are ticked as one pick, added to the line in one step.
    test::AddPickedKinds(m, prompt, {kFilterKind, kHeaterKind, kSilencerKind});
}

// F7, the kinds ticked on the page of whole lines, "Да", and "Да" to a
// question of the duct shape.
void PickWithReturnValve(Model& m)
{
    ScriptedPrompt prompt;
    // On a rectangular line this pick turns the unit round: a case below asserts UnitType 7 after
    // it.
    test::AddPickedKinds(m, prompt, {kFilterKind, kHeaterKind, kReturnValveKind});
}

void StartAnd(Model& m, int entry, const Steps& then)
{
    // `then` may be an empty std::function, which is checked before it is called.
    StartFamily(m, entry);
    if (then) then(m);
}

// The settings' box `box` (as F2 shows it) holds `text`.
void Setting(Model& m, std::string_view box, const std::string& text) { *SettingsText(m.view.settings, box) = text; }

// F7 the lower section `code`, "Да", put first (Ctrl+Left), F5; the section
// selected, Del: what the run of the section marked, a failure of its
// element, goes with it.
void RunAndDeleteFirst(Model& m, int code)
{
    Add(m, CatalogueTreeId::Lower, {code});
    Select(m, code, 0);
    // When the added section already stands first no move is made, and the assertion below holds
    // either way.
    if (m.sections.CurSec != 1) {
        ASSERT_EQ(mnuMoveL_Click(m), EditResult::Done);
    }
    ASSERT_EQ(m.sections.SecType[1], code);
    Run(m);
    // The section is selected again after the run, so the delete acts on it.
    Select(m, code, 0);
    Delete(m);
}

// The family `entry` started under the setting `box` = `text`, then `then`.
Steps UnderSetting(int entry, std::string_view box, std::string text, std::function<void(Model&)> then = {})
{
    // The setting is written before the family starts, so the family starts under it; `box` refers
    // to a string literal and stays valid inside the copied lambda.
    return [entry, box, text, then](Model& m) {
        Setting(m, box, text);
        StartAnd(m, entry, then);
    };
}

using test::Differences;
using test::ShownOfTheUnit;

// A named pair of step lists: `edited` reaches a unit by the edit under test, and `composed`
// builds the same unit directly; each is applied to its own freshly started program.
struct EditCase {
    const char* name;
    Steps edited, composed;
};

// In every case both sides must show the same unit, before a run and after one; a delete-all case
// is composed as the bare family, since delete-all leaves the family's own fan or block.
const EditCase kCases[] = {
    {"sectional: M1 added and put first, delete-all", [](Model& m) { StartAnd(m, 0, [](Model& u) { PutFirstAndDeleteAll(u, 5); }); },
     [](Model& m) { StartFamily(m, 0); }},
    {"sectional: F3 added and put first, delete-all", [](Model& m) { StartAnd(m, 0, [](Model& u) { PutFirstAndDeleteAll(u, 3); }); },
     [](Model& m) { StartFamily(m, 0); }},
    {"sectional: N1 added and put first, delete-all", [](Model& m) { StartAnd(m, 0, [](Model& u) { PutFirstAndDeleteAll(u, 12); }); },
     [](Model& m) { StartFamily(m, 0); }},
    {"sectional: F3 added behind the fan, delete-all", [](Model& m) { StartAnd(m, 0, [](Model& u) { Add(u, CatalogueTreeId::Lower, {3}); DeleteAll(u); }); },
     [](Model& m) { StartFamily(m, 0); }},
    {"sectional DOZ8 at 8000 m3/h: FNC1 before the fan, delete-all",
     [](Model& m) {
         // Size 8 and 8000 m3/h are set on both sides; the edited side also puts FNC1 (code 32)
         // before the fan and deletes all.
         StartAnd(m, 0, [](Model& u) {
             SelectSize(u, "8");
             EnterAirFlow(u, 0, "8000");
             test::PutBeforeTheFan(u, 32);
             DeleteAll(u);
         });
     },
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             SelectSize(u, "8");
             EnterAirFlow(u, 0, "8000");
         });
     }},
    {"two tiers: the lower F3 deleted",
     [](Model& m) {
         // The lower F3 is deleted from a unit whose upper tier holds F3 and code 13, and the
         // composed side holds just that upper tier.
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Lower, {3});
             ASSERT_TRUE(test::AddFromCatalogue(u, {{CatalogueTreeId::Upper, test::CatalogueKey(3)}, {CatalogueTreeId::Upper, test::CatalogueKey(13)}}));
             Select(u, 3, 0);
             Delete(u);
         });
     },
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             ASSERT_TRUE(test::AddFromCatalogue(u, {{CatalogueTreeId::Upper, test::CatalogueKey(3)}, {CatalogueTreeId::Upper, test::CatalogueKey(13)}}));
         });
     }},
    {"two tiers: delete-all",
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Lower, {3});
             ASSERT_TRUE(test::AddFromCatalogue(u, {{CatalogueTreeId::Upper, test::CatalogueKey(3)}, {CatalogueTreeId::Upper, test::CatalogueKey(13)}}));
             DeleteAll(u);
         });
     },
     [](Model& m) { StartFamily(m, 0); }},
    {"compact: a section added, delete-all",
     [](Model& m) {
         StartAnd(m, 8, [](Model& u) {
             const std::vector<test::CatalogueEntry> offered = test::OfferedSections(u, CatalogueTreeId::Lower);
             ASSERT_FALSE(offered.empty());
             // The first section the compact family offers on the lower tier is added, whichever
             // it is.
             ASSERT_TRUE(test::AddFromCatalogue(u, {{CatalogueTreeId::Lower, offered.front().key}}));
             DeleteAll(u);
         });
     },
     [](Model& m) { StartFamily(m, 8); }},
    {"compact: R2 hung under both tiers, delete-all",
     [](Model& m) {
         StartAnd(m, 8, [](Model& u) {
             ASSERT_TRUE(test::AddAsTheUserDoes(u, CatalogueTreeId::Both, test::CatalogueKey(54)));
             // Hanging R2 (code 54) under both tiers sets the series entry to 1, and delete-all
             // must undo that.
             ASSERT_EQ(u.view.main.Combo5.ListIndex, 1);
             DeleteAll(u);
         });
     },
     [](Model& m) { StartFamily(m, 8); }},
    {"compact: R2 hung under both tiers, the other language, delete-all",
     [](Model& m) {
         StartAnd(m, 8, [](Model& u) {
             ASSERT_TRUE(test::AddAsTheUserDoes(u, CatalogueTreeId::Both, test::CatalogueKey(54)));
             ASSERT_EQ(u.view.main.Combo5.ListIndex, 1);
             // The language is switched after R2 is hung, so delete-all runs in the other
             // language; the composed side switches language right after starting.
             OtherLanguage(u);
             DeleteAll(u);
         });
     },
     [](Model& m) { StartAnd(m, 8, OtherLanguage); }},
    {"mini supply unit: delete-all", [](Model& m) { StartAnd(m, 2, DeleteAll); }, [](Model& m) { StartFamily(m, 2); }},
    {"rectangular line: filter, heater, silencer, delete-all", [](Model& m) { StartAnd(m, 3, [](Model& u) { DuctElements(u); DeleteAll(u); }); },
     [](Model& m) { StartFamily(m, 3); }},
    {"second rectangular line: filter, heater, silencer, delete-all",
     [](Model& m) { StartAnd(m, 6, [](Model& u) { DuctElements(u); DeleteAll(u); }); }, [](Model& m) { StartFamily(m, 6); }},
    {"round line: filter, heater, silencer, delete-all", [](Model& m) { StartAnd(m, 7, [](Model& u) { DuctElements(u); DeleteAll(u); }); },
     [](Model& m) { StartFamily(m, 7); }},
    {"monoblock: filter, heater, silencer, delete-all", [](Model& m) { StartAnd(m, 1, [](Model& u) { DuctElements(u); DeleteAll(u); }); },
     [](Model& m) { StartFamily(m, 1); }},
    {"rectangular line: a return valve, Да to the round line",
     [](Model& m) {
         StartAnd(m, 3, [](Model& u) {
             PickWithReturnValve(u);
             // The edited unit must have become the round line, the family the composed side
             // starts from directly.
             ASSERT_EQ(u.unit.UnitType, 7);
         });
     },
     [](Model& m) { StartAnd(m, 7, PickWithReturnValve); }},
    {"rectangular line: recuperator, filter, silencer, then a line of damper, filter and heater",
     [](Model& m) {
         StartAnd(m, 3, [](Model& u) {
             ScriptedPrompt prompt;
             // Two picks on one line, the first of recuperator, filter and silencer; the composed
             // side holds only the second pick, the damper, filter and heater line.
             test::AddPickedKinds(u, prompt, {kRecuperatorKind, kFilterKind, kSilencerKind});
             test::AddPickedKinds(u, prompt, {kDamperKind, kFilterKind, kHeaterKind});
         });
     },
     [](Model& m) {
         StartAnd(m, 3, [](Model& u) {
             ScriptedPrompt prompt;
             test::AddPickedKinds(u, prompt, {kDamperKind, kFilterKind, kHeaterKind});
         });
     }},
    {"fourth office, rectangular line: a return valve, Да to the round line",
     [](Model& m) {
         // The model is replaced by a program started under office 3, so the office is in place
         // before the family starts.
         m = StartedProgram(3);
         StartAnd(m, 3, PickWithReturnValve);
     },
     [](Model& m) {
         m = StartedProgram(3);
         StartAnd(m, 7, PickWithReturnValve);
     }},
    {"round line, then the fourth office", [](Model& m) { StartAnd(m, 7, [](Model& u) { Office(u, 3); }); },
     [](Model& m) {
         m = StartedProgram(3);
         StartFamily(m, 7);
     }},
    {"round line, then the fifth office", [](Model& m) { StartAnd(m, 7, [](Model& u) { Office(u, 4); }); },
     [](Model& m) {
         m = StartedProgram(4);
         StartFamily(m, 7);
     }},
    {"rectangular line, then the sixth office", [](Model& m) { StartAnd(m, 3, [](Model& u) { Office(u, 5); }); },
     [](Model& m) {
         m = StartedProgram(5);
         StartFamily(m, 3);
     }},
    {"sectional: Save, Open, A1 added", [](Model& m) { StartAnd(m, 0, [](Model& u) { test::SaveAndOpen(u); Add(u, CatalogueTreeId::Lower, {1}); }); },
     [](Model& m) { StartAnd(m, 0, [](Model& u) { Add(u, CatalogueTreeId::Lower, {1}); }); }},
    {"sectional: Save, Open, A2 added", [](Model& m) { StartAnd(m, 0, [](Model& u) { test::SaveAndOpen(u); Add(u, CatalogueTreeId::Lower, {2}); }); },
     [](Model& m) { StartAnd(m, 0, [](Model& u) { Add(u, CatalogueTreeId::Lower, {2}); }); }},
    {"sectional: C1 run, Save, Open, the wizard's unit",
     [](Model& m) {
         // C1 (code 10) is run, saved and reopened before the wizard builds a new unit, and the
         // new unit must carry nothing over.
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Lower, {10});
             Run(u);
             test::SaveAndOpen(u);
             Wizard(u);
         });
     },
     [](Model& m) { StartAnd(m, 0, Wizard); }},
    {"sectional: the wizard's unit run, the wizard's unit again",
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Wizard(u);
             Run(u);
             Wizard(u);
         });
     },
     [](Model& m) { StartAnd(m, 0, Wizard); }},
    {"sectional: V1B added, then DOZ30", [](Model& m) { StartAnd(m, 0, [](Model& u) { Add(u, CatalogueTreeId::Lower, {14}); SelectSize(u, "30"); }); },
     [](Model& m) { StartAnd(m, 0, [](Model& u) { SelectSize(u, "30"); Add(u, CatalogueTreeId::Lower, {14}); }); }},
    {"sectional: V8 added, then DOZ30", [](Model& m) { StartAnd(m, 0, [](Model& u) { Add(u, CatalogueTreeId::Lower, {57}); SelectSize(u, "30"); }); },
     [](Model& m) { StartAnd(m, 0, [](Model& u) { SelectSize(u, "30"); Add(u, CatalogueTreeId::Lower, {57}); }); }},
    {"sectional: V1B added, run, Save, Open, DOZ12",
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             // V1B (code 14) is run, saved and reopened, then size 12 is chosen.
             Add(u, CatalogueTreeId::Lower, {14});
             Run(u);
             test::SaveAndOpen(u);
             SelectSize(u, "12");
         });
     },
     [](Model& m) { StartAnd(m, 0, [](Model& u) { SelectSize(u, "12"); Add(u, CatalogueTreeId::Lower, {14}); }); }},
    {"two tiers: upper V1B over the lower fan, then DOZ20",
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             ASSERT_TRUE(test::AddFromCatalogue(u, {{CatalogueTreeId::Upper, test::CatalogueKey(3)}, {CatalogueTreeId::Upper, test::CatalogueKey(14)}}));
             SelectSize(u, "20");
         });
     },
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             SelectSize(u, "20");
             ASSERT_TRUE(test::AddFromCatalogue(u, {{CatalogueTreeId::Upper, test::CatalogueKey(3)}, {CatalogueTreeId::Upper, test::CatalogueKey(14)}}));
         });
     }},
    {"sectional: S4, upper C1, lower SH1",
     [](Model& m) {
         // Tiers filled in another order: the upper section first on the edited side, the lower
         // one first on the composed side.
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Both, {47});
             Add(u, CatalogueTreeId::Upper, {10});
             Add(u, CatalogueTreeId::Lower, {41});
         });
     },
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Both, {47});
             Add(u, CatalogueTreeId::Lower, {41});
             Add(u, CatalogueTreeId::Upper, {10});
         });
     }},
    {"sectional: S4, upper H1 and C1, lower F3 and SH1",
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Both, {47});
             Add(u, CatalogueTreeId::Upper, {15, 10});
             Add(u, CatalogueTreeId::Lower, {3, 41});
         });
     },
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Both, {47});
             Add(u, CatalogueTreeId::Lower, {3, 41});
             Add(u, CatalogueTreeId::Upper, {15, 10});
         });
     }},
    {"sectional: C2 run, Save, Open, 12000 m3/h",
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             // After the run and reopening, 12000 m3/h is entered; the composed side chooses size
             // 8 before entering the same flow.
             Add(u, CatalogueTreeId::Lower, {11});
             Run(u);
             test::SaveAndOpen(u);
             EnterAirFlow(u, 0, "12000");
         });
     },
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Lower, {11});
             SelectSize(u, "8");
             EnterAirFlow(u, 0, "12000");
         });
     }},
    {"sectional: FNC1 run, Save, Open, 12000 m3/h",
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Lower, {32});
             Run(u);
             test::SaveAndOpen(u);
             EnterAirFlow(u, 0, "12000");
         });
     },
     [](Model& m) {
         StartAnd(m, 0, [](Model& u) {
             Add(u, CatalogueTreeId::Lower, {32});
             SelectSize(u, "8");
             EnterAirFlow(u, 0, "12000");
         });
     }},
    {"compact: C1 at 13 degC out put first, run, deleted",
     UnderSetting(8, "Text10", "13", [](Model& u) { RunAndDeleteFirst(u, section::kWaterCooler); }), UnderSetting(8, "Text10", "13")},
    {"compact: N1 at 35 degC out put first, run, deleted",
     UnderSetting(8, "Text5", "35", [](Model& u) { RunAndDeleteFirst(u, 12); }), UnderSetting(8, "Text5", "35")},
    {"compact: electric heater at 35 degC out put first, run, deleted",
     UnderSetting(8, "Text5", "35", [](Model& u) { RunAndDeleteFirst(u, 48); }), UnderSetting(8, "Text5", "35")},
};

class EditsAsComposed : public testing::TestWithParam<EditCase> {};

TEST_P(EditsAsComposed, TheEditedUnitShowsWhatTheUnitComposedDirectlyShows)
{
    Model edited = StartedProgram(), composed = StartedProgram();
    GetParam().edited(edited);
    GetParam().composed(composed);
    // ASSERTs in the steps only leave the lambda they fail in, so a fatal failure there stops the
    // test here, before the comparison.
    if (testing::Test::HasFatalFailure()) return;
    // Differences returns an empty string when the two shown states agree; the flag false takes
    // the state before a run, true the state after F5.
    EXPECT_EQ(Differences(ShownOfTheUnit(edited, false), ShownOfTheUnit(composed, false)), "") << "before a run";
    test::RunAsTheUserDoes(edited);
    test::RunAsTheUserDoes(composed);
    EXPECT_EQ(Differences(ShownOfTheUnit(edited, true), ShownOfTheUnit(composed, true)), "") << "after F5";
}

std::string CaseName(const testing::TestParamInfo<EditCase>& info)
{
    // The case name becomes a test name in CamelCase: characters other than letters and digits are
    // dropped and the next one is upper-cased, so "two tiers: delete-all" gives
    // "TwoTiersDeleteAll".
    std::string name;
    bool upper = true;
    for (const char* c = info.param.name; *c; ++c) {
        // In the default C locale the bytes of Cyrillic text are not alphanumeric either, so "Да"
        // drops out of the names.
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Edits, EditsAsComposed, testing::ValuesIn(kCases), CaseName);

// A rectangular line the element picker turned round (a return valve,
// "Да"), its return valve deleted by the menu or by the drawing's Delete
// key: the line runs in the settings' duct shape again and lists that
// shape's series, as the line of its elements left composed directly does;
// after F5 it shows all that line shows.
TEST(EditsAsComposedLine, ALineLeftWithoutItsReturnValveListsTheSeriesOfTheSettingsShape)
{
    // Two routes to the same deletion, the menu command and the drawing's Delete key with no
    // modifier keys.
    const std::pair<const char*, EditResult (*)(Model&, Prompt&)> deletes[] = {
        {"the menu's Удалить", DeleteSection},
        {"the Delete key", [](Model& m, Prompt& prompt) { return DuctLineKeyDown(m, prompt, kKeyDelete, 0); }}};
    // Both settings shapes are tried with both routes, four runs in all.
    for (const DuctShape shape : {DuctShape::Rectangular, DuctShape::Both})
        for (const auto& [how, deleteIt] : deletes) {
            SCOPED_TRACE(std::string(how) + ", duct shape " + std::to_string(static_cast<int>(shape)));
            Model edited = StartedProgram(), composed = StartedProgram();
            // The settings shape is set on both models before their lines start, so each line
            // starts under it.
            edited.view.settings.Combo1 = composed.view.settings.Combo1 = static_cast<int>(shape);
            StartAnd(edited, 3, PickWithReturnValve);
            ASSERT_EQ(Family(edited), UnitFamily::RoundLine);
            // The return valve is the line's last section and is selected there.
            edited.sections.CurSec = edited.sections.NSec;
            ASSERT_EQ(edited.sections.SecType[edited.sections.CurSec], duct::kReturnValve);
            ScriptedPrompt prompt;
            ASSERT_EQ(deleteIt(edited, prompt), EditResult::Done);
            // The composed line holds filter and heater, what the edited line keeps once its
            // return valve is gone.
            StartAnd(composed, 3, [](Model& m) {
                ScriptedPrompt picked;
                test::AddPickedKinds(m, picked, {kFilterKind, kHeaterKind});
            });
            // The series list and its chosen entry are compared before a run, then the whole shown
            // state after F5.
            EXPECT_EQ(edited.view.main.Combo5.List, composed.view.main.Combo5.List);
            EXPECT_EQ(edited.view.main.Combo5.ListIndex, composed.view.main.Combo5.ListIndex);
            test::RunAsTheUserDoes(edited);
            test::RunAsTheUserDoes(composed);
            EXPECT_EQ(Differences(ShownOfTheUnit(edited, true), ShownOfTheUnit(composed, true)), "") << "after F5";
        }
}

} // namespace
} // namespace qo
