#include "shell/StartUp.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "shell/FamilySwitch.h"

namespace qo {
namespace {

struct Recorder {
    std::vector<std::string> calls;
    std::string helpFile;
    bool another = false, settingsOk = true, catalogueOk = true;

    StartUpSteps Steps(Model& m)
    {
        return {[this] { calls.push_back("instance"); return another; },
                [this](const std::string& f) { calls.push_back("help"); helpFile = f; },
                [this, &m] {
                    calls.push_back("language:" + std::to_string(m.run.FormFill));
                    return settingsOk;
                },
                [this, &m](int index) {
                    calls.push_back("family" + std::to_string(index) + ":" + std::to_string(m.view.main.Combo2.List.size()));
                    return catalogueOk;
                }};
    }
};

TEST(StartUp, RunsTheStepsInOrder)
{
    Model m;
    ScriptedPrompt prompt;
    Recorder r;
    EXPECT_EQ(Form_Load(m, prompt, "/opt/qo", r.Steps(m)), StartUpResult::Ready);
    // The edition's sizes are in place before the family loads its default size.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"instance", "help", "language:1", "family0:8"}));
    EXPECT_EQ(r.helpFile, "/opt/qo/QO.HLP");
    EXPECT_EQ(m.unit.AppPath, "/opt/qo");
    EXPECT_EQ(m.sections.LayoutOk, 1);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(StartUp, FailuresEndWithTheirMessage)
{
    const struct {
        bool another, settingsOk, catalogueOk;
        StartUpResult result;
        std::vector<std::string> messages;
    } cases[] = {
        {true, true, true, StartUpResult::AlreadyRunning, {"Программа уже запущена!"}},
        {false, false, true, StartUpResult::SettingsFailed, {}},
        {false, true, false, StartUpResult::DatabaseFailed,
         {"Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу."}},
    };
    for (const auto& c : cases) {
        Model m;
        ScriptedPrompt prompt;
        Recorder r;
        r.another = c.another;
        r.settingsOk = c.settingsOk;
        r.catalogueOk = c.catalogueOk;
        EXPECT_EQ(Form_Load(m, prompt, "/x", r.Steps(m)), c.result);
        EXPECT_EQ(prompt.texts(), c.messages);
        for (const auto& shown : prompt.shown) EXPECT_EQ(shown.icon, PromptIcon::Critical);
    }
}

TEST(StartUp, MissingCatalogueEndsStartUp)
{
    const auto dir = std::filesystem::temp_directory_path() / "qo-startup-no-catalogue";
    std::filesystem::create_directories(dir);
    Model m;
    ScriptedPrompt prompt;
    StartUpSteps steps;
    steps.mnuU_Click = [&](int index) { return mnuU_Click(m, prompt, index) != LoadResult::Fatal; };
    EXPECT_EQ(Form_Load(m, prompt, dir.string(), steps), StartUpResult::DatabaseFailed);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу."});
    std::filesystem::remove_all(dir);
}

TEST(StartUp, SampleCatalogueGivesANewProject)
{
    Model m;
    ScriptedPrompt prompt;
    StartUpSteps steps;
    steps.mnuU_Click = [&](int index) { return mnuU_Click(m, prompt, index) != LoadResult::Fatal; };
    ASSERT_EQ(Form_Load(m, prompt, QO_CATALOGUE_DIR, steps), StartUpResult::Ready);
    EXPECT_NE(m.view.main.Caption.find("Установки DOZ _ Новый проект"), std::string::npos);
    EXPECT_EQ(m.run.FormFill, 0);
}

TEST(StartUp, ExitQuestionOnlyWhileSaveIsEnabled)
{
    const struct {
        bool save;
        int lang;
        PromptAnswer answer;
        bool ends;
        std::vector<std::string> asked;
    } cases[] = {
        {false, 0, PromptAnswer::No, true, {}},
        {true, 0, PromptAnswer::No, false, {"Выйти из программы?"}},
        {true, 0, PromptAnswer::Yes, true, {"Выйти из программы?"}},
        {true, 1, PromptAnswer::Yes, true, {"Exit?"}},
        {true, 1, PromptAnswer::No, false, {"Exit?"}},
    };
    for (const auto& c : cases) {
        Model m;
        m.view.main.mnuSaveEnabled = c.save;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        ScriptedPrompt prompt;
        prompt.answers = {c.answer};
        EXPECT_EQ(Form_Unload(m, prompt), c.ends);
        EXPECT_EQ(prompt.texts(), c.asked);
        for (const auto& shown : prompt.shown) {
            EXPECT_EQ(shown.buttons, PromptButtons::YesNo);
            EXPECT_EQ(shown.icon, PromptIcon::Question);
        }
    }
}

} // namespace
} // namespace qo
