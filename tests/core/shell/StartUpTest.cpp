#include "shell/StartUp.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "core/support/CatalogueLock.h"
#include "core/shell/LoaderWindows.h"
#include "core/support/TempCatalogue.h"
#include "core/support/Watchdog.h"
#include "shell/FamilySwitch.h"
#include "shell/LoaderTexts.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// Records what start-up asked, with the model's state at that moment.
struct Recorder : StartUpWindows {
    explicit Recorder(const Model& model) : m(model) {}
    const Model& m;
    std::vector<std::string> calls;
    std::string helpFile;
    bool another = false, settingsOk = true, catalogueOk = true;

    bool AnotherInstanceRunning() override
    {
        calls.push_back("instance");
        return another;
    }
    void SetHelpFile(const std::string& f) override
    {
        calls.push_back("help");
        helpFile = f;
    }
    bool LanguageSwitch() override
    {
        calls.push_back("language:" + std::to_string(m.run.FormFill));
        return settingsOk;
    }
    bool mnuU_Click(int index) override
    {
        calls.push_back("family" + std::to_string(index) + ":" + std::to_string(m.view.main.Combo2.List.size()));
        return catalogueOk;
    }
};

TEST(StartUp, RunsTheStepsInOrder)
{
    Model m;
    ScriptedPrompt prompt;
    Recorder r(m);
    EXPECT_EQ(Form_Load(m, prompt, "/opt/qo", r), StartUpResult::Ready);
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
         {"Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nФайл Qo.db."}},
    };
    for (const auto& c : cases) {
        Model m;
        ScriptedPrompt prompt;
        Recorder r(m);
        r.another = c.another;
        r.settingsOk = c.settingsOk;
        r.catalogueOk = c.catalogueOk;
        EXPECT_EQ(Form_Load(m, prompt, "/x", r), c.result);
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
    test::LoaderWindows windows(m, prompt);
    EXPECT_EQ(Form_Load(m, prompt, dir.string(), windows), StartUpResult::DatabaseFailed);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                  "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nФайл Qo.db."});
    std::filesystem::remove_all(dir);
}

// Start-up on the sample main catalogue after `sql` ends with one message,
// in the language of the settings: expected[0] in Russian, [1] in English.
void ExpectStartUpEndsWith(const char* sql, const std::string (&expected)[2])
{
    for (int lang = 0; lang <= 1; ++lang) {
        test::TempCatalogue folder;
        for (const char* db : {"Qo", "Frq"}) folder.CopySample(db);
        folder.Build("Qo", sql);
        Model m;
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        ScriptedPrompt prompt;
        test::LoaderWindows windows(m, prompt);
        EXPECT_EQ(Form_Load(m, prompt, folder.path(), windows), StartUpResult::DatabaseFailed);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{expected[lang]});
    }
}

// A table of the main catalogue that the program cannot start without is
// missing: start-up ends naming the file and the table, in the language of
// the settings.
TEST(StartUp, MainCatalogueTableMissingEndsStartUpNamingIt)
{
    const std::string expected[] = {
        "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nФайл Qo.db, таблица \"Fans\".",
        "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nFile Qo.db, table \"Fans\"."};
    ExpectStartUpEndsWith("DROP TABLE \"Fans\";", expected);
}

// A view in place of the section table reads as no table: start-up ends
// naming the file and the table.
TEST(StartUp, MainCatalogueViewForATableEndsStartUpNamingIt)
{
    const std::string expected[] = {
        "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nФайл Qo.db, таблица \"Секции\".",
        "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nFile Qo.db, table \"Секции\"."};
    ExpectStartUpEndsWith("ALTER TABLE \"Секции\" RENAME TO \"Old\"; CREATE VIEW \"Секции\" AS SELECT * FROM \"Old\";",
                          expected);
}

// A named pipe in place of a file of the main catalogue ends start-up at
// once, naming the file: nothing waits for a writer that never comes.
TEST(StartUp, APipeInPlaceOfAMainCatalogueFileEndsStartUpNamingIt)
{
    for (const char* db : {"Qo", "Frq"}) {
        SCOPED_TRACE(std::string(db) + ".db a pipe");
        test::TempCatalogue folder;
        for (const char* copied : {"Qo", "Frq"})
            if (std::string(copied) != db) folder.CopySample(copied);
        folder.MakePipe(db);
        Model m;
        ScriptedPrompt prompt;
        test::LoaderWindows windows(m, prompt);
        const test::Watchdog watchdog("start-up", std::chrono::seconds(20));
        EXPECT_EQ(Form_Load(m, prompt, folder.path(), windows), StartUpResult::DatabaseFailed);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{MainDatabaseFailureText(0, std::string(db) + ".db", "")});
    }
}

// Another program holds a file of the catalogue at start-up: a file of the
// main catalogue ends start-up, named, in the language of the settings;
// any other file is not read before a family needs it.
TEST(StartUp, MainCatalogueHeldByAnotherProgramEndsStartUpNamingIt)
{
    test::TempCatalogue folder;
    std::vector<std::string> databases;
    for (const auto& entry : std::filesystem::directory_iterator(QO_CATALOGUE_DIR))
        if (entry.path().extension() == ".db") databases.push_back(entry.path().stem().string());
    for (const std::string& db : databases) folder.CopySample(db);
    const std::string heldQo[] = {"Файл базы данных Qo.db занят другой программой! Закройте её и запустите программу снова.",
                                  "The database file Qo.db is in use by another program! Close that program and start this one again."};
    for (int lang = 0; lang <= 1; ++lang)
        for (const std::string& db : databases) {
            SCOPED_TRACE(db + ".db held, language " + std::to_string(lang));
            Model m;
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            ScriptedPrompt prompt;
            test::LoaderWindows windows(m, prompt);
            const test::CatalogueLock held(folder.path(), db);
            const StartUpResult result = Form_Load(m, prompt, folder.path(), windows);
            if (db != "Qo" && db != "Frq") {
                EXPECT_EQ(result, StartUpResult::Ready);
                EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
                continue;
            }
            EXPECT_EQ(result, StartUpResult::DatabaseFailed);
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, MainDatabaseInUseText(lang, db + ".db"));
            EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Critical);
            if (db == "Qo") {
                EXPECT_EQ(prompt.shown[0].text, heldQo[lang]);
            }
        }
}

TEST(StartUp, SampleCatalogueGivesANewProject)
{
    Model m;
    ScriptedPrompt prompt;
    test::LoaderWindows windows(m, prompt);
    ASSERT_EQ(Form_Load(m, prompt, QO_CATALOGUE_DIR, windows), StartUpResult::Ready);
    EXPECT_NE(m.view.main.Caption.find("Установки DOZ _ Новый проект"), std::string::npos);
    EXPECT_EQ(m.run.FormFill, 0);
}

// The exit asks only when an edit would be lost.
TEST(StartUp, ExitQuestionOnlyWhileTheUnitHasUnsavedChanges)
{
    const struct {
        bool changed;
        int lang;
        PromptAnswer answer;
        bool ends;
        std::vector<std::string> asked;
    } cases[] = {
        {false, 0, PromptAnswer::No, true, {}},
        {false, 1, PromptAnswer::No, true, {}},
        {true, 0, PromptAnswer::No, false, {"Выйти из программы?"}},
        {true, 0, PromptAnswer::Yes, true, {"Выйти из программы?"}},
        {true, 1, PromptAnswer::Yes, true, {"Exit?"}},
        {true, 1, PromptAnswer::No, false, {"Exit?"}},
    };
    for (const auto& c : cases) {
        Model m;
        if (c.changed) MarkUnitChanged(m);
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        ScriptedPrompt prompt;
        prompt.answers = {c.answer};
        EXPECT_EQ(Form_Unload(m, prompt), c.ends);
        EXPECT_EQ(prompt.texts(), c.asked);
        for (const auto& shown : prompt.shown) {
            EXPECT_EQ(shown.buttons, PromptButtons::YesNo);
            EXPECT_EQ(shown.icon, PromptIcon::Question);
        }
        EXPECT_EQ(UnitChanged(m), c.changed); // asking changes nothing
    }
}

} // namespace
} // namespace qo
