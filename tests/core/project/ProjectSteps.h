#pragma once
// The steps of the walks that take one unit by several routes: a run as the
// user runs it and what it leaves, the settings window's OK, a fresh start
// under given settings, Save and Open in a folder of the walk's own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "model/RunResults.h"
#include "platform/AtomicFile.h"
#include "platform/Prompt.h"
#include "program/Editions.h"
#include "project/ProjectSave.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/EditionChange.h"
#include "shell/FamilySwitch.h"
#include "shell/ProjectOpen.h"
#include "shell/SettingsOperations.h"
#include "shell/SettingsVisit.h"
#include "shell/StartProg.h"
#include "settings/SettingsFields.h"
#include "unit/ElementValues.h"
#include "unit/UnsavedChanges.h"

namespace qo::test {

// What a run leaves of a unit: its outcome and messages, its verdict and
// every result, the element values and what the window shows of it.
struct RunSignature {
    RunOutcome outcome{};
    std::vector<std::string> messages;
    RunVerdict verdict;
    CircuitResults circuits;
    CoilResults coils;
    SectionDrops drops;
    std::vector<ElementValues> elements;
    std::string status, designation;
    bool operator==(const RunSignature&) const = default;
    friend void PrintTo(const RunSignature& r, std::ostream* os)
    {
        *os << "outcome " << static_cast<int>(r.outcome) << ", CalcOk " << int{r.verdict.CalcOk()} << ", status " << r.status
            << ", designation " << r.designation << ", messages";
        for (const std::string& t : r.messages) *os << " [" << t << "]";
        *os << ", elements";
        for (std::size_t i = 0; i < r.elements.size(); ++i) {
            const ElementValues& e = r.elements[i];
            if (e == ElementValues{}) continue;
            *os << " " << i + 1 << ": [" << e.T1 << " " << e.T2 << " " << e.Tw1 << " " << e.Tw2 << " " << e.Eff << " "
                << int{e.RH1} << " " << int{e.RH2} << " " << int{e.Rows} << "]";
        }
    }
};

inline RunSignature RunOf(Model& m)
{
    ScriptedPrompt prompt;
    const RunOutcome outcome = mnuRun_Click(m, prompt);
    RunSignature r{outcome, prompt.texts(), m.run, {}, {}, {}, {}, {}, {}};
    // A run stopped before its selection selected nothing: its circuits
    // hold the chart of the wheel the properties window showed (a view of
    // one air side, which the file does not keep), not a result.
    if (r.outcome != RunOutcome::Stopped) r.circuits = m.circuits;
    r.coils = m.elements;
    r.drops = m.sections;
    for (int e = 1; e <= kMaxElements; ++e) r.elements.push_back(TakeElement(m, e));
    r.status = m.view.main.Label4;
    r.designation = m.view.main.StatusBar1Panel[1];
    return r;
}

// F5; a two-stream compact unit waits for its supply pick: the user picks the first row.
inline void RunAsTheUserDoes(Model& m, Prompt& prompt)
{
    if (mnuRun_Click(m, prompt) == RunOutcome::AwaitingSupplyPick) {
        m.sections.Tables.MSFlexGrid3Row[0] = 1;
        PickVariant(m, prompt, 0);
    }
}

inline void RunAsTheUserDoes(Model& m)
{
    ScriptedPrompt prompt;
    RunAsTheUserDoes(m, prompt);
}

// Ctrl+S into a folder of its own, then Ctrl+O of the file saved: the unit
// opens.
inline void SaveAndOpen(Model& m)
{
    TempFolder folder;
    FakeProjectWindows windows;
    ScriptedPrompt prompt;
    windows.saveAs = folder.File("unit");
    mnuSave_Click(m, prompt, windows);
    windows.openPath = WithExtension(folder.File("unit"), CurrentEdition(m).FileExtension);
    mnuOpen_Click(m, prompt, windows);
    ASSERT_EQ(windows.openedShown, 1) << testing::PrintToString(prompt.texts());
}

// The main window's side of the settings window's OK: the edition applied
// to the unit shown, a switch to the duct line counted.
struct SettingsOkWindows : ShellWindows {
    explicit SettingsOkWindows(Model& model) : m(model) {}
    void StartProg() override { ApplyEditionToTheUnit(m); }
    void mnuU_Click(std::int16_t) override { ++switches; }
    void ApplyCaptions() override {}
    Model& m;
    int switches = 0;
};

// F2, the entry `index` of the list `list`, OK (accepted), and `answer` to
// the switch to the duct line OK offers; the settings file goes to a folder
// of its own. What was asked and shown; `switches`, when given, receives the
// switches OK made.
inline ScriptedPrompt ChooseInSettings(Model& m, SettingsList list, int index, PromptAnswer answer, int* switches = nullptr)
{
    SettingsVisit visit;
    visit.Begin(m);
    SettingsOkWindows windows(m);
    NastrSelect(m, list, index, windows);
    ScriptedPrompt prompt;
    prompt.answers = {answer};
    const TempFolder folder;
    const std::string program = m.unit.AppPath;
    m.unit.AppPath = folder.path();
    EXPECT_TRUE(NastrCommand1Click(m, prompt, windows).accepted) << testing::PrintToString(prompt.texts());
    m.unit.AppPath = program;
    visit.Accept(m, prompt);
    if (switches != nullptr) *switches = windows.switches;
    return prompt;
}

// The walk's folder, with the settings file and the projects it writes.
class ProjectSteps {
protected:
    // F2: the settings' boxes given changed, OK, and No to the switch to the
    // duct line, so that the unit stays. The settings file is written to
    // the walk's folder.
    // `lists` are the settings window's lists chosen first, with their
    // handlers (the duct shape, the edition).
    template <typename Changes>
    void ChangeSettings(Model& m, const Changes& changes, const std::vector<std::pair<SettingsList, int>>& lists = {})
    {
        SettingsVisit visit;
        visit.Begin(m);
        SettingsOkWindows windows(m);
        for (const auto& [list, index] : lists) NastrSelect(m, list, index, windows);
        for (const auto& [box, text] : changes) *SettingsText(m.view.settings, box) = text;
        ScriptedPrompt prompt;
        prompt.answers = {PromptAnswer::No};
        const std::string program = m.unit.AppPath;
        m.unit.AppPath = folder_.path();
        const bool accepted = NastrCommand1Click(m, prompt, windows).accepted;
        m.unit.AppPath = program;
        visit.Accept(m, prompt);
        ASSERT_TRUE(accepted) << testing::PrintToString(prompt.texts());
        ASSERT_EQ(windows.switches, 0);
    }

    // The program as it starts under the settings given: the sectional
    // unit, and no other family chosen before.
    static Model FreshStart(const SettingsStore& settings)
    {
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings = settings;
        StartProg(m);
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        return m;
    }

    std::string Save(Model& m, const std::string& name)
    {
        ScriptedPrompt prompt;
        windows_.saveAs = folder_.File(name);
        mnuSave_Click(m, prompt, windows_);
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(WithExtension(folder_.File(name), CurrentEdition(m).FileExtension), bytes));
        return bytes;
    }

    Model OpenedInto(Model m, const std::string& name)
    {
        ScriptedPrompt prompt;
        ClearUnitChanged(m);
        windows_.openPath = WithExtension(folder_.File(name), CurrentEdition(m).FileExtension);
        const int opened = windows_.openedShown;
        mnuOpen_Click(m, prompt, windows_);
        EXPECT_EQ(windows_.openedShown, opened + 1) << testing::PrintToString(prompt.texts());
        // The file's variant is found again, also for a unit whose last run
        // ended with a problem in an element.
        for (const std::string& text : prompt.texts()) EXPECT_EQ(text.find("Вариант установки из файла не найден"), std::string::npos) << text;
        return m;
    }

    TempFolder folder_;
    FakeProjectWindows windows_;
};

} // namespace qo::test
