// The project information window's OK and first use.
#include "project/ProjectInfo.h"

#include <gtest/gtest.h>

#include "model/SaveOffer.h"
#include "program/EditionCommands.h"
#include "shell/StartProg.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

TEST(ProjectInfo, OkEnablesSaveAndNamesTheProject)
{
    const struct {
        int lang;
        const char* name;
        const char* caption;
    } cases[] = {
        {0, "", "TAVO_ZEFA 2.4.450 Установки DOZ _ Новый проект"},
        {1, "", "TAVO_ZEFA 2.4.450 Установки DOZ _ New Project"},
        {0, "A", "TAVO_ZEFA 2.4.450 Установки DOZ _ A"},
    };
    for (const auto& c : cases) {
        Model m;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        StartProg(m);
        m.view.info.Text1[0] = c.name;
        // Save is made not offered first, so the Save item found enabled afterwards can only come
        // from OK.
        SetSaveOffered(m, false);
        frmInfo_Command1_Click(m);
        // An empty first name box gives the caption the default project name of the chosen
        // language, while a non-empty one, as in "A", names the project.
        EXPECT_EQ(m.view.main.Caption, c.caption);
        EXPECT_TRUE(m.view.main.mnuSaveEnabled); // OK always offers Save
        EXPECT_FALSE(UnitChanged(m));            // nothing typed: no unsaved work to ask about
    }
}

TEST(ProjectInfo, ExecutorComesFromTheSettingsOncePerRun)
{
    Model m;
    m.view.settings.Text1 = {"TAVO", "Отдел", "Петров", "123", "p@tavo.example"};
    // The first load copies the executor's boxes from the settings and fills the note and
    // designation boxes with their default texts.
    frmInfo_Load(m);
    EXPECT_EQ(m.view.info.Text8, m.view.settings.Text1);
    EXPECT_EQ(m.view.info.Text3, "Примечание");
    EXPECT_EQ(m.view.info.Text6, "Обозначение установки");
    m.view.settings.Text1[2] = "Сидоров";
    // The executor changes in the settings before the second load, yet Text8 keeps the first copy,
    // so a later load does not copy the settings again.
    frmInfo_Load(m);
    EXPECT_EQ(m.view.info.Text8[2], "Петров");
}

} // namespace
} // namespace qo
