// An office whose edition lacks the unit open (the second rectangular line)
// chosen in the settings: OK replaces the unit with the duct line when the
// user agrees; kept, the unit keeps the office of its own edition, and the
// user is told so, so that its status names it and what is saved opens.
#include <gtest/gtest.h>

#include <string>

#include "core/project/ProjectSteps.h"
#include "model/Model.h"
#include "program/Editions.h"
#include "settings/SettingsFile.h"
#include "shell/FamilySwitch.h"
#include "shell/SettingsOperations.h"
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

} // namespace
} // namespace qo
