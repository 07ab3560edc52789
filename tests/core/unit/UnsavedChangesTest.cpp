// The unit's unsaved changes: set by edits, cleared by a new unit, and the
// question each replacing command asks while they are there.
#include "unit/UnsavedChanges.h"

#include <gtest/gtest.h>

#include "core/shell/LoaderFixture.h"
#include "inputs/MainInputs.h"
#include "run/RunDriver.h"
#include "shell/LanguageSwitch.h"
#include "shell/StartUp.h"
#include "shell/StartProg.h"
#include "unit/SupplyPickWait.h"

namespace qo {
namespace {

struct Question {
    UnitReplacement path;
    const char* ru;
    const char* en;
};

const Question kQuestions[] = {
    {UnitReplacement::FamilyMenu, "Создать новую установку? Несохранённые изменения текущей установки будут потеряны.",
     "Create a new unit? Unsaved changes of the current unit will be lost."},
    {UnitReplacement::NewUnit, "Создать новый проект? Несохранённые изменения текущей установки будут потеряны.",
     "Start a new project? Unsaved changes of the current unit will be lost."},
    {UnitReplacement::OpenProject, "Открыть другой проект? Несохранённые изменения текущей установки будут потеряны.",
     "Open another project? Unsaved changes of the current unit will be lost."},
    {UnitReplacement::DuctLineSettings,
     "Перейти к канальной линии? Несохранённые изменения текущей установки будут потеряны.",
     "Switch to the duct line? Unsaved changes of the current unit will be lost."},
};

TEST(UnsavedChanges, EachReplacingCommandAsksInTheLanguageOnlyWhileTheUnitChanged)
{
    for (const Question& q : kQuestions) {
        for (int lang : {0, 1}) {
            Model m;
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            ScriptedPrompt prompt;
            EXPECT_TRUE(MayReplaceUnit(m, prompt, q.path));
            EXPECT_TRUE(prompt.shown.empty());

            MarkUnitChanged(m);
            for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
                prompt.shown.clear();
                prompt.answers = {answer};
                EXPECT_EQ(MayReplaceUnit(m, prompt, q.path), answer == PromptAnswer::Yes);
                ASSERT_EQ(prompt.shown.size(), 1u);
                EXPECT_EQ(prompt.shown[0].text, lang == 0 ? q.ru : q.en);
                EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
                EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
                EXPECT_TRUE(UnitChanged(m)); // asking changes nothing
            }
        }
    }
}

// The settings window's side of the language switch, doing nothing else.
class NoWindows : public ShellWindows {
public:
    void StartProg() override {}
    void ApplyCaptions() override {}
    void mnuU_Click(std::int16_t) override {}
};

class UnitChanges : public test::LoaderTest {};

TEST_F(UnitChanges, AnEditMarksTheUnitAndANewUnitOrALanguageSwitchDoesNot)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    EXPECT_FALSE(UnitChanged(m)); // the loader's invalidation is no edit
    NoWindows windows;
    m.view.settings.Combo3 = 1;
    NastrCombo3Click(m, windows);
    EXPECT_FALSE(UnitChanged(m)); // the texts in another language are no edit

    m.view.main.Text4[0].Text = "9000";
    Text4_Change(m, 0, 4);
    EXPECT_TRUE(UnitChanged(m));
    m.view.settings.Combo3 = 0;
    NastrCombo3Click(m, windows);
    EXPECT_TRUE(UnitChanged(m)); // and keeps an edit

    ASSERT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok);
    EXPECT_FALSE(UnitChanged(m));
}

// A run recalculates the unit and changes nothing Save keeps: Open, F5 and
// Open again or the close box ask nothing. An edit before it stays marked,
// and the close box asks.
TEST(UnsavedChanges, ARunAloneDoesNotMarkTheUnit)
{
    for (int family : {0, 1, 2, 3, 4, 7, 8}) {
        SCOPED_TRACE(family);
        Model m;
        ScriptedPrompt prompt;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo1 = family == 7 ? 1 : 0;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        ASSERT_FALSE(UnitChanged(m));
        EXPECT_TRUE(m.view.main.mnuSaveEnabled); // the default unit can be saved
        EXPECT_NE(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        EXPECT_FALSE(UnitChanged(m));
        EXPECT_TRUE(m.view.main.mnuSaveEnabled); // and so can its calculation
        EXPECT_TRUE(MayReplaceUnit(m, prompt, UnitReplacement::OpenProject));
        EXPECT_TRUE(Form_Unload(m, prompt)); // nor the close box
        EXPECT_TRUE(prompt.shown.empty() || prompt.shown.back().buttons != PromptButtons::YesNo);

        EndSupplyPickWait(m);
        EnterFreePressure(m, 0, "150");
        ASSERT_TRUE(UnitChanged(m));
        mnuRun_Click(m, prompt);
        EndSupplyPickWait(m);
        EXPECT_TRUE(UnitChanged(m));
        prompt.shown.clear();
        prompt.answers = {PromptAnswer::No};
        EXPECT_FALSE(Form_Unload(m, prompt));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Выйти из программы?"});
    }
}

} // namespace
} // namespace qo
