// An office whose edition lacks the unit open (the second rectangular line)
// chosen in the settings: OK replaces the unit with the duct line when the
// user agrees; kept, the unit keeps the office of its own edition, and the
// user is told so, so that its status names it and what is saved opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/project/ProjectSteps.h"
#include "core/support/TempFolder.h"
#include "model/Model.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "settings/SettingsFile.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/SettingsOperations.h"
#include "shell/SettingsVisit.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

constexpr int kEditionOfTheSecondLine = 4;

// Edition 4 (F2, Ctrl+A three times, its office), the second rectangular
// line from the family menu, its flow changed: work not saved.
Model SecondLineWithUnsavedWork()
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), m.view.settings, {});
    for (int k = 0; k < 3; ++k) NastrAppendOffice(m);
    m.view.settings.Combo2 = kEditionOfTheSecondLine;
    StartProg(m);
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuU_Click(m, prompt, 6), LoadResult::Ok);
    EnterAirFlow(m, 0, "1500");
    EXPECT_TRUE(UnitChanged(m));
    return m;
}

// The unit's program folder becomes `program`, a copy of the catalogue's,
// where OK writes the settings file and a duct line OK switches to is read.
void MoveToProgramFolder(Model& m, const test::TempFolder& program)
{
    for (const auto& file : std::filesystem::directory_iterator(QO_CATALOGUE_DIR))
        std::filesystem::copy_file(file.path(), program.File(file.path().filename().string()));
    m.unit.AppPath = program.path();
}

TEST(OfficeOfTheUnit, AKeptUnitKeepsTheOfficeOfItsEditionAndOpensAgain)
{
    for (int office : {0, 1, 3}) {
        SCOPED_TRACE("office " + std::to_string(office));
        Model m = SecondLineWithUnsavedWork();
        const std::string status = m.view.main.StatusBar1Panel[1];
        ASSERT_NE(status.find("DIJ"), std::string::npos) << status;
        int switches = 0;
        const ScriptedPrompt prompt = test::ChooseInSettings(m, SettingsList::Office, office, PromptAnswer::No, &switches);
        EXPECT_EQ(switches, 0);
        EXPECT_EQ(m.unit.UnitType, 6);
        EXPECT_EQ(m.view.settings.Combo2, kEditionOfTheSecondLine);
        EXPECT_EQ(CurrentEdition(m).Index, kEditionOfTheSecondLine);
        EXPECT_EQ(m.view.main.StatusBar1Panel[1], status);
        EXPECT_TRUE(m.view.main.mnuU[6].Visible);
        ASSERT_EQ(prompt.texts().size(), 2u) << testing::PrintToString(prompt.texts());
        EXPECT_NE(prompt.texts().back().find("офис не изменён"), std::string::npos) << prompt.texts().back();
        // What is saved opens again in the edition that saved it.
        test::SaveAndOpen(m);
        EXPECT_EQ(m.unit.UnitType, 6);
    }
}

TEST(OfficeOfTheUnit, AgreedTheUnitGivesWayToTheDuctLineOfTheOffice)
{
    Model m = SecondLineWithUnsavedWork();
    int switches = 0;
    const ScriptedPrompt prompt = test::ChooseInSettings(m, SettingsList::Office, 1, PromptAnswer::Yes, &switches);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(m.view.settings.Combo2, 1);
    EXPECT_EQ(prompt.texts().size(), 1u) << testing::PrintToString(prompt.texts());
}

// The line of edition 4 run to a round variant stays the second rectangular
// line's unit (its next run lists that line's variants): an office of the
// default edition, which lacks that line, is refused for it as for the line
// itself ("Нет": the office goes back, the run stays), and what it runs to
// and saves opens again.
TEST(OfficeOfTheUnit, TheSecondLineRunRoundKeepsItsEditionAndOpensAgain)
{
    const test::TempFolder program;
    Model m = SecondLineWithUnsavedWork();
    MoveToProgramFolder(m, program);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(Family(m), UnitFamily::RoundLine);
    const ScriptedPrompt said = test::ChooseInSettings(m, SettingsList::Office, 1, PromptAnswer::No);
    ASSERT_EQ(said.texts().size(), 2u) << testing::PrintToString(said.texts());
    EXPECT_NE(said.texts().back().find("офис не изменён"), std::string::npos) << said.texts().back();
    EXPECT_EQ(m.view.settings.Combo2, kEditionOfTheSecondLine);
    EXPECT_EQ(m.view.main.Image1Logo, kEditionOfTheSecondLine);
    EXPECT_EQ(m.run.CalcOk(), 1);
    EnterAirFlow(m, 0, "3000");
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(Family(m), UnitFamily::SecondRectangularLine);
    test::SaveAndOpen(m);
    EXPECT_EQ(m.unit.UnitType, 6);
}

// The settings window's side of the main window as the program has it: the
// edition applied to the unit shown, and OK's switch to the duct line
// replacing the unit, with its run.
struct ReplacingWindows : test::SettingsOkWindows {
    ReplacingWindows(Model& model, SettingsVisit& settingsVisit) : SettingsOkWindows(model), visit(settingsVisit) {}
    void mnuU_Click(std::int16_t index) override
    {
        visit.UnitReplaced();
        ScriptedPrompt prompt;
        replaced = qo::mnuU_Click(m, prompt, index) == LoadResult::Ok;
    }
    SettingsVisit& visit;
    bool replaced = false;
};

// The line of edition 4 calculated, then F2: the default edition's office
// and English chosen, OK, `answer` to the switch to the duct line. Kept, the
// line keeps its edition and shows its run in English, as the language alone
// changed for it; replaced, the duct line of the default edition shows no
// run. Neither is told that the results were cleared.
TEST(OfficeOfTheUnit, TheLanguageChosenWithAnOfficeTheUnitLacksKeepsItsRun)
{
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        SCOPED_TRACE(answer == PromptAnswer::No ? "kept" : "replaced");
        const test::TempFolder program;
        Model m = SecondLineWithUnsavedWork();
        MoveToProgramFolder(m, program);
        EnterAirFlow(m, 0, "3000");
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        ASSERT_EQ(m.unit.UnitType, 6);
        const Model ran = m;

        SettingsVisit visit;
        visit.Begin(m);
        ReplacingWindows windows(m, visit);
        NastrSelect(m, SettingsList::Office, 0, windows);
        NastrSelect(m, SettingsList::Language, 1, windows);
        ScriptedPrompt said;
        said.answers = {answer};
        ASSERT_TRUE(NastrCommand1Click(m, said, windows).accepted);
        visit.Accept(m, said);

        EXPECT_EQ(m.unit.LangEng, 1);
        EXPECT_EQ(windows.replaced, answer == PromptAnswer::Yes);
        for (const std::string& text : said.texts()) EXPECT_EQ(text.find("results are cleared"), std::string::npos) << text;
        if (windows.replaced) {
            EXPECT_NE(m.unit.UnitType, 6);
            EXPECT_EQ(CurrentEdition(m).Index, 0);
            EXPECT_FALSE(SelectionShown(m));
            EXPECT_EQ(m.view.main.Text2[0].Text, "");
            continue;
        }
        EXPECT_EQ(m.unit.UnitType, 6);
        EXPECT_EQ(CurrentEdition(m).Index, kEditionOfTheSecondLine);
        EXPECT_EQ(m.run.CalcOk(), 1);
        EXPECT_EQ(m.circuits, ran.circuits);
        EXPECT_EQ(m.view.main.List2.ListIndex, ran.view.main.List2.ListIndex);
        for (std::size_t side = 0; side < 2; ++side) {
            EXPECT_EQ(m.view.main.Text2[side].Text, ran.view.main.Text2[side].Text);
            EXPECT_EQ(m.view.main.Text3[side].Text, ran.view.main.Text3[side].Text);
            EXPECT_EQ(m.view.main.Text7[side].Text, ran.view.main.Text7[side].Text);
        }
        EXPECT_TRUE(m.view.main.mnuU[6].Visible);
        EXPECT_EQ(m.view.main.mnuU[6].Caption, "Channel units DIJ (rect.), XOG (round)");
    }
}

} // namespace
} // namespace qo
