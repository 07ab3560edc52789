#include "shell/SettingsOperations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "core/shell/SettingsTestSupport.h"
#include "core/support/TempFolder.h"
#include "core/support/Watchdog.h"
#include "model/ElementResultsState.h"
#include "model/UnitFamily.h"
#include "platform/AtomicFile.h"
#include "program/Editions.h"
#include "shell/EditionChange.h"
#include "shell/LanguageSwitch.h"
#include "shell/StartProg.h"
#include "shell/StartUp.h"
#include "texts/Captions.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

using test::DefaultSettingsText;
using test::SeparatorScope;
using test::TempFolder;

const char* const kReadFailed =
    "Проверьте ваши параметры по умолчанию в настройках программы! И перезапустите программу!";

// Counts the calls of the other windows' operations.
struct WindowLog : ShellWindows {
    int startProg = 0, captions = 0;
    std::vector<int> families;
    void StartProg() override { ++startProg; }
    void mnuU_Click(std::int16_t f) override { families.push_back(f); }
    void ApplyCaptions() override { ++captions; }
};

class SettingsOperations : public ::testing::Test {
protected:
    void SetUp() override { m.unit.AppPath = folder.path(); }
    // OK on a saved unit, which has no work to warn about.
    SettingsOkResult OkOnSavedUnit(ShellWindows& windows)
    {
        ClearUnitChanged(m);
        return NastrCommand1Click(m, prompt, windows);
    }
    std::string iniPath() const { return folder.File("Qo.ini"); }
    void writeIni(const std::string& utf8) { test::WriteBytes(iniPath(), Utf8ToCp1251(utf8)); }
    std::string defaultsWith(const std::string& from, const std::string& to)
    {
        std::string text = DefaultSettingsText();
        text.replace(text.find(from), from.size(), to);
        return text;
    }

    SeparatorScope dot{'.'};
    TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    WindowLog log;
};

TEST_F(SettingsOperations, LoadWithoutFileShowsTheMessageAndReportsFailure)
{
    const SettingsReadResult r = NastrFormLoad(m, prompt, log);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, kReadFailed);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    // The window as built, with office 0 and duct shape 2 selected.
    EXPECT_EQ(m.view.settings.Combo2, 0);
    EXPECT_EQ(m.unit.OfficeIdx, 0);
    EXPECT_EQ(log.startProg, 1);
    EXPECT_EQ(m.view.settings.Combo1, 2);
    EXPECT_EQ(m.unit.ChanMode, 2);
    // The language list shows the language in force, so that OK writes it.
    EXPECT_EQ(m.view.settings.Combo3, 0);
    EXPECT_EQ(m.view.settings.Text2, "-26");
    EXPECT_EQ(log.captions, 0);
}

TEST_F(SettingsOperations, LoadReadsTheFileAndRunsTheLanguageSwitch)
{
    writeIni(defaultsWith("\"Язык=\",0", "\"Язык=\",1"));
    m.unit.LangEng = 0;
    ASSERT_TRUE(NastrFormLoad(m, prompt, log).ok);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.unit.LangEng, 1);
    EXPECT_EQ(m.view.settings.Text2, "-28");
    EXPECT_EQ(m.view.settings.Text11, "28.5");
    EXPECT_EQ(m.view.settings.Combo1, 2);
    EXPECT_EQ(m.unit.ChanMode, 2);
    // Line 32 selects English (one run), then the read's own run.
    EXPECT_EQ(log.captions, 2);
    // The properties window's method list follows the language.
    EXPECT_EQ(m.view.props.Combo2.List.front(), "Frq Regulation Or Direct");
    EXPECT_EQ(m.unit.OfficeTxt[8], "Address: 5 Primernaya St., Moscow, 101000");
    EXPECT_EQ(m.unit.OfficeTxt[9].rfind("E-mail: ", 0), 0u);
}

TEST_F(SettingsOperations, ReadSelectsOfficeAndDuctShapeThroughTheirHandlers)
{
    writeIni(defaultsWith("\"Город=\",0", "\"Город=\",2"));
    ASSERT_TRUE(NastrFormLoad(m, prompt, log).ok);
    EXPECT_EQ(m.unit.OfficeIdx, 2);
    EXPECT_EQ(log.startProg, 2); // office 0 at load, office 2 from the file
    writeIni(defaultsWith("\"Одновременный расчёт канальных=\",2", "\"Одновременный расчёт канальных=\",1"));
    ASSERT_TRUE(NastrFormActivate(m, prompt, log).ok);
    EXPECT_EQ(m.unit.ChanMode, 1);
    EXPECT_EQ(m.view.settings.Combo1, 1);
}

TEST_F(SettingsOperations, SavedOfficeOfAnAppendedEntryIsReadAndStartsItsEdition)
{
    // The entries of Ctrl+A are not stored; an office index 3 to 5 read
    // from the file appends them again, and the rest of the file is read.
    for (int office : {3, 4, 5}) {
        writeIni(defaultsWith("\"Город=\",0", "\"Город=\"," + std::to_string(office)));
        ASSERT_TRUE(NastrFormLoad(m, prompt, log).ok) << office;
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_EQ(m.unit.OfficeIdx, office) << office;
        EXPECT_EQ(m.view.settings.Combo2List.size(), static_cast<std::size_t>(office + 1));
        EXPECT_EQ(m.view.settings.Combo2List.back(), "SALMIK");
        EXPECT_EQ(m.view.settings.Combo3, 0);
        EXPECT_EQ(m.view.settings.Combo1, 2);
    }
}

// A program whose start-up reads the settings file and applies the edition.
struct EditionProgram : ShellWindows, StartUpWindows {
    EditionProgram(Model& model, Prompt& p) : m(model), prompt(p) {}
    Model& m;
    Prompt& prompt;
    void StartProg() override { qo::StartProg(m); }
    void mnuU_Click(std::int16_t) override {}
    void ApplyCaptions() override {}
    bool AnotherInstanceRunning() override { return false; }
    void SetHelpFile(const std::string&) override {}
    bool LanguageSwitch() override { return NastrFormLoad(m, prompt, *this).ok; }
    bool mnuU_Click(int) override { return true; }
};

// An office past the further firms' editions is no entry of the list: start-up
// names its line as it names a negative one, and the window shows the office
// it was built with, the edition in force, not another firm's entry.
TEST_F(SettingsOperations, AnOfficePastTheEditionsIsRefusedAsANegativeOneIs)
{
    for (const char* office : {"-3", "6", "255"}) {
        SCOPED_TRACE(office);
        Model started;
        ScriptedPrompt told;
        writeIni(defaultsWith("\"Город=\",0", std::string("\"Город=\",") + office));
        EditionProgram program(started, told);
        EXPECT_EQ(Form_Load(started, told, folder.path(), program), StartUpResult::SettingsFailed);
        EXPECT_EQ(told.texts(), std::vector<std::string>{std::string(kReadFailed) + "\nСтрока 9 \"Город=\": значение \"" +
                                                         office + "\" не принято."});
        EXPECT_EQ(started.view.settings.Combo2, 0);
        EXPECT_EQ(started.view.settings.Combo2List, OfficeEntries());
        EXPECT_EQ(CurrentEdition(started).Index, 0);
    }
}

TEST_F(SettingsOperations, StartUpWithOfficeFourInTheFileStartsEditionFour)
{
    writeIni(defaultsWith("\"Город=\",0", "\"Город=\",4"));
    EditionProgram program(m, prompt);
    ASSERT_EQ(Form_Load(m, prompt, folder.path(), program), StartUpResult::Ready);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(CurrentEdition(m).Index, 4);
    EXPECT_EQ(m.view.main.Combo2.List, (std::vector<std::string>{"BQZ6", "BQZ7", "BQZ8", "BQZ12", "BQZ20", "BQZ25"}));

    // OK writes the office again, and the next start reads it.
    ASSERT_TRUE(OkOnSavedUnit(program).accepted);
    Model next;
    EditionProgram nextProgram(next, prompt);
    ASSERT_EQ(Form_Load(next, prompt, folder.path(), nextProgram), StartUpResult::Ready);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(CurrentEdition(next).Index, 4);
    EXPECT_EQ(next.view.settings.Combo3, 0);
    EXPECT_EQ(next.view.settings.Combo1, 2);
}

// However often Ctrl+A was pressed, it appends no entry past the further
// firms' editions, and the office chosen among its entries and saved with OK
// is the office of the next start.
TEST_F(SettingsOperations, OfficeSavedAfterRepeatedCtrlAStartsTheNextTime)
{
    writeIni(DefaultSettingsText());
    struct Case { int presses, office, edition; } cases[] = {{3, 5, 5}, {4, 5, 5}, {9, 4, 4}, {9, 3, 3}};
    for (const Case& c : cases) {
        Model first;
        first.unit.AppPath = folder.path();
        EditionProgram program(first, prompt);
        ASSERT_EQ(Form_Load(first, prompt, folder.path(), program), StartUpResult::Ready);
        for (int i = 0; i < c.presses; ++i) NastrAppendOffice(first);
        EXPECT_EQ(first.view.settings.Combo2List.size(), 6u) << c.presses;
        NastrSelect(first, SettingsList::Office, c.office, program);
        ClearUnitChanged(first);
        ASSERT_TRUE(NastrCommand1Click(first, prompt, program).accepted);

        Model next;
        EditionProgram nextProgram(next, prompt);
        ASSERT_EQ(Form_Load(next, prompt, folder.path(), nextProgram), StartUpResult::Ready) << c.office;
        EXPECT_TRUE(prompt.shown.empty()) << c.office;
        EXPECT_EQ(next.view.settings.Combo2, c.office);
        EXPECT_EQ(next.unit.OfficeIdx, c.office);
        EXPECT_EQ(CurrentEdition(next).Index, c.edition) << c.office;
    }
}

// A settings file that cannot be read (here a folder in its place) is named
// with the reason, at start-up as later when the window is activated; the
// unit stays and nothing is thrown.
TEST_F(SettingsOperations, AnUnreadableFileIsNamedWithTheReason)
{
    std::filesystem::create_directory(iniPath());
    const std::string named = std::string(kReadFailed) + "\n" + iniPath() + ": Is a directory";
    EditionProgram program(m, prompt);
    EXPECT_EQ(Form_Load(m, prompt, folder.path(), program), StartUpResult::SettingsFailed);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{named});

    prompt.shown.clear();
    m.sections.SecType[1] = 14;
    SettingsReadResult read;
    EXPECT_NO_THROW(read = NastrFormActivate(m, prompt, log));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{named});
    EXPECT_EQ(m.sections.SecType[1], 14);
}

// A named pipe in place of the settings file is refused at once, named with
// the reason: start-up does not wait for a writer that never comes.
TEST_F(SettingsOperations, APipeInPlaceOfTheFileIsNamedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(iniPath().c_str(), 0600), 0);
    EditionProgram program(m, prompt);
    const test::Watchdog watchdog("start-up", std::chrono::seconds(20));
    EXPECT_EQ(Form_Load(m, prompt, folder.path(), program), StartUpResult::SettingsFailed);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string(kReadFailed) + "\n" + iniPath() + ": Not a regular file"});
}

// Every value the window's checks take starts the program: deviations above
// the old caps and at their lowest, cooler water and refrigerant at the ends
// of their range, no throttling.
TEST_F(SettingsOperations, EveryValueTheWindowTakesStartsTheProgram)
{
    std::string text = DefaultSettingsText();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Отклонение мин (цк)=\",\"5\"", "\"Отклонение мин (цк)=\",\"150\""},
                                   {"\"Отклонение макс=\",\"10\"", "\"Отклонение макс=\",\"0\""},
                                   {"\"t1о\",\"7\"", "\"t1о\",\"0\""}, {"\"tфр\",\"5\"", "\"tфр\",\"30\""},
                                   {"\"дросселирование\",\"200\"", "\"дросселирование\",\"0\""},
                                   {"\"Язык=\",0", "\"Язык=\",1"}})
        text.replace(text.find(from), from.size(), to);
    writeIni(text);
    EditionProgram program(m, prompt);
    EXPECT_EQ(Form_Load(m, prompt, folder.path(), program), StartUpResult::Ready);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.unit.LangEng, 1);
    EXPECT_EQ(m.view.settings.Text16, "150");
    EXPECT_EQ(m.view.settings.Text3, "0");
    EXPECT_EQ(m.view.settings.Text8, "0");
}

// A value of a box the user cannot edit (the cooler water's outlet) outside
// its range ends start-up naming its line: the box keeps the value it was
// built with, so that no calculation takes the file's.
TEST_F(SettingsOperations, AValueOfADisabledBoxOutsideItsRangeEndsStartUpNamingItsLine)
{
    writeIni(defaultsWith("\"t2о\",\"12\"", "\"t2о\",\"-99999\""));
    EditionProgram program(m, prompt);
    EXPECT_EQ(Form_Load(m, prompt, folder.path(), program), StartUpResult::SettingsFailed);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{std::string(kReadFailed) + "\nСтрока 23 \"t2о\": значение \"-99999\" не принято."});
    EXPECT_EQ(m.view.settings.Text9, "12"); // as built
    EXPECT_EQ(m.view.settings.Text8, "7");  // the file's
}

// A line that cannot be read ends start-up naming the line and its value; the
// other lines keep their values, the language among them, and OK writes
// every list with an entry.
TEST_F(SettingsOperations, ABadLineIsNamedAndTheOtherLinesKeepTheirValues)
{
    std::string text = DefaultSettingsText();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Отклонение мин (цк)=\",\"5\"", "\"Отклонение мин (цк)=\",\"x\""},
                                   {"\"tвых\",\"18\"", "\"tвых\",\"22\""}, {"\"Язык=\",0", "\"Язык=\",1"}})
        text.replace(text.find(from), from.size(), to);
    writeIni(text);
    EditionProgram program(m, prompt);
    EXPECT_EQ(Form_Load(m, prompt, folder.path(), program), StartUpResult::SettingsFailed);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string(kReadFailed) +
                                                        "\nLine 13 \"Отклонение мин (цк)=\": the value \"x\" is not taken."});
    EXPECT_EQ(m.unit.LangEng, 1);
    EXPECT_EQ(m.view.settings.Text16, "10"); // as built
    EXPECT_EQ(m.view.settings.Text5, "22");
    ASSERT_TRUE(OkOnSavedUnit(program).accepted);
    std::string written;
    ASSERT_TRUE(ReadWholeFile(iniPath(), written));
    written = Cp1251ToUtf8(written);
    EXPECT_NE(written.find("\"Язык=\",1\r\n"), std::string::npos);
    EXPECT_EQ(written.find(",-1\r\n"), std::string::npos);
}

// The first start writes no list without an entry either: the defaults'
// OK, or OK straight away.
TEST_F(SettingsOperations, OkAfterAMissingFileWritesEveryListWithAnEntry)
{
    EditionProgram program(m, prompt);
    EXPECT_EQ(Form_Load(m, prompt, folder.path(), program), StartUpResult::SettingsFailed);
    ASSERT_TRUE(OkOnSavedUnit(program).accepted);
    std::string written;
    ASSERT_TRUE(ReadWholeFile(iniPath(), written));
    EXPECT_EQ(written.find(",-1\r\n"), std::string::npos);
    Model next;
    EditionProgram nextProgram(next, prompt);
    prompt.shown.clear();
    EXPECT_EQ(Form_Load(next, prompt, folder.path(), nextProgram), StartUpResult::Ready);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(SettingsOperations, CtrlAAppendsOneSalmikEntryPerPress)
{
    ASSERT_FALSE(NastrFormLoad(m, prompt, log).ok);
    for (int i = 0; i < 3; ++i) NastrAppendOffice(m);
    EXPECT_EQ(m.view.settings.Combo2List,
        (std::vector<std::string>{"Москва", "Санкт-Петербург", "Новосибирск", "SALMIK", "SALMIK", "SALMIK"}));
    // Loading the window again forgets them.
    NastrFormLoad(m, prompt, log);
    EXPECT_EQ(m.view.settings.Combo2List.size(), 3u);
    // The list ends with the last further firm's edition, index 5.
    for (int i = 0; i < 300; ++i) NastrAppendOffice(m);
    EXPECT_EQ(m.view.settings.Combo2List.size(), 6u);
}

TEST_F(SettingsOperations, OkWritesTheFileSwitchesTheDuctFamilyAndAppliesTheEdition)
{
    NastrFormLoad(m, prompt, log);
    prompt.shown.clear();
    log = {};
    NastrCommand2Click(m, log);
    const SettingsOkResult ok = OkOnSavedUnit(log);
    EXPECT_TRUE(ok.accepted);
    EXPECT_TRUE(prompt.shown.empty());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(iniPath(), bytes));
    EXPECT_EQ(bytes, Utf8ToCp1251(DefaultSettingsText()));
    EXPECT_EQ(log.families, std::vector<int>{3});
    EXPECT_EQ(log.startProg, 1);

    struct Case { int ductShape; std::vector<int> families; } cases[] = {{0, {3}}, {1, {7}}, {2, {3}}};
    for (const Case& c : cases) {
        log = {};
        NastrSelect(m, SettingsList::DuctShape, c.ductShape, log);
        EXPECT_EQ(m.unit.ChanMode, c.ductShape);
        EXPECT_TRUE(OkOnSavedUnit(log).accepted);
        EXPECT_EQ(log.families, c.families) << c.ductShape;
    }
    // The file written reads back into the same values.
    const SettingsStore written = m.view.settings;
    m.view.settings.Text2 = "0";
    ASSERT_TRUE(NastrFormActivate(m, prompt, log).ok);
    EXPECT_EQ(SettingsFileBytes(m.view.settings), SettingsFileBytes(written));
}

// The family calls of OK and the edition applied to the main window.
struct UnitProgram : WindowLog {
    explicit UnitProgram(Model& model) : m(model) {}
    Model& m;
    void StartProg() override
    {
        WindowLog::StartProg();
        ApplyEditionToTheUnit(m);
    }
};

TEST_F(SettingsOperations, OkReplacesUnsavedWorkOnlyWhenTheUserAgrees)
{
    NastrFormLoad(m, prompt, log);
    NastrCommand2Click(m, log);
    for (int lang : {0, 1}) {
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        UnitProgram program(m);
        program.StartProg();
        m.view.main.Combo2.ListIndex = 3; // a sectional unit of the fourth size, right-hand service side
        m.view.main.Combo3.ListIndex = 1;
        MarkUnitChanged(m);
        std::filesystem::remove(iniPath());
        prompt.shown.clear();
        prompt.answers = {PromptAnswer::No};
        program.families.clear();
        EXPECT_TRUE(NastrCommand1Click(m, prompt, program).accepted);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, lang == 0 ? "Перейти к канальной линии? Несохранённые изменения текущей установки будут потеряны."
                                                  : "Switch to the duct line? Unsaved changes of the current unit will be lost.");
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
        EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
        // The settings are written and applied; the unit stays as it was shown.
        EXPECT_TRUE(std::filesystem::exists(iniPath()));
        EXPECT_TRUE(program.families.empty());
        EXPECT_EQ(m.view.main.Combo2.ListIndex, 3);
        EXPECT_EQ(m.view.main.Combo3.ListIndex, 1);

        prompt.answers = {PromptAnswer::Yes};
        EXPECT_TRUE(NastrCommand1Click(m, prompt, program).accepted);
        EXPECT_EQ(program.families, std::vector<int>{3});
    }
    // Saved work goes without a question.
    ClearUnitChanged(m);
    prompt.shown.clear();
    log = {};
    EXPECT_TRUE(NastrCommand1Click(m, prompt, log).accepted);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(log.families, std::vector<int>{3});
}

TEST_F(SettingsOperations, RefusedOkWritesNothingAndCallsNothing)
{
    NastrFormLoad(m, prompt, log);
    prompt.shown.clear();
    log = {};
    m.view.settings.Text17 = "401";
    const SettingsOkResult ok = NastrCommand1Click(m, prompt, log);
    EXPECT_FALSE(ok.accepted);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Дорегулирование должно быть в пределах 0...400!"});
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
    EXPECT_TRUE(log.families.empty());
    EXPECT_EQ(log.startProg, 0);
}

TEST_F(SettingsOperations, FailedWriteIsReportedAndTheSettingsStillApply)
{
    NastrFormLoad(m, prompt, log);
    NastrCommand2Click(m, log);
    prompt.shown.clear();
    log = {};
    m.unit.AppPath = folder.File("missing");
    const SettingsOkResult ok = OkOnSavedUnit(log);
    EXPECT_TRUE(ok.accepted);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind("Не удалось записать файл настроек!\n", 0), 0u);
    EXPECT_NE(prompt.shown[0].text.find("missing/Qo.ini"), std::string::npos);
    EXPECT_EQ(log.families, std::vector<int>{3});
    EXPECT_EQ(log.startProg, 1);
}

// A failed write names its cause and says the previous settings file is
// unchanged only where one still stands: not when the program folder has
// gone with it.
TEST_F(SettingsOperations, FailedWriteTellsOfThePreviousFileOnlyWhenItStands)
{
    NastrFormLoad(m, prompt, log);
    ASSERT_TRUE(OkOnSavedUnit(log).accepted);
    ASSERT_TRUE(std::filesystem::exists(iniPath()));
    const std::string kept = "\nПрежний файл настроек не изменён.";
    struct Case {
        const char* name;
        std::string program;  // the program folder at the time of OK
        bool previousStands;
    };
    std::filesystem::create_directories(folder.File("blocked/Qo.ini/inside"));
    for (const Case& c : {Case{"folder removed", folder.File("gone"), false}, Case{"file blocked", folder.File("blocked"), true}}) {
        SCOPED_TRACE(c.name);
        if (!c.previousStands) {
            std::filesystem::create_directories(c.program);
            m.unit.AppPath = c.program;
            ASSERT_TRUE(OkOnSavedUnit(log).accepted);
            ASSERT_TRUE(std::filesystem::exists(c.program + "/Qo.ini"));
            std::filesystem::remove_all(c.program);
        }
        m.unit.AppPath = c.program;
        prompt.shown.clear();
        EXPECT_TRUE(OkOnSavedUnit(log).accepted);
        ASSERT_EQ(prompt.shown.size(), 1u);
        const std::string& text = prompt.shown[0].text;
        EXPECT_EQ(text.rfind("Не удалось записать файл настроек!\n" + c.program + "/Qo.ini: ", 0), 0u) << text;
        EXPECT_EQ(text.ends_with(kept), c.previousStands) << text;
    }
}

TEST_F(SettingsOperations, DefaultsRunOnlyTheHandlersOfChangedLists)
{
    writeIni(defaultsWith("\"Язык=\",0", "\"Язык=\",1"));
    ASSERT_TRUE(NastrFormLoad(m, prompt, log).ok);
    m.view.settings.Text1[2] = "Иванов";
    m.view.settings.Check1 = 1;
    log = {};
    NastrCommand2Click(m, log);
    EXPECT_EQ(m.view.settings.Text1[2], "");
    EXPECT_EQ(m.view.settings.Check1, 0);
    EXPECT_EQ(m.view.settings.Text13, "43");
    EXPECT_EQ(m.view.settings.Text17, "200");
    EXPECT_EQ(log.startProg, 0); // office 0 was shown already
    EXPECT_EQ(log.captions, 1);  // English -> Russian
    EXPECT_EQ(m.unit.LangEng, 0);
}

TEST_F(SettingsOperations, LanguageSwitchWithoutLanguageSelectsRussianAndTheFirstDuctShape)
{
    m.view.settings.Combo1 = 2;
    m.view.settings.Combo3 = -1;
    m.unit.LangEng = 1;
    NastrCombo3Click(m, log);
    EXPECT_EQ(m.view.settings.Combo3, 0);
    EXPECT_EQ(m.unit.LangEng, 0);
    EXPECT_EQ(m.view.settings.Combo1, 0);
    EXPECT_EQ(m.unit.ChanMode, 0);
    EXPECT_EQ(log.captions, 1);
}

TEST_F(SettingsOperations, LanguageSwitchKeepsTheDuctShapeAndRepeatsHarmlessly)
{
    m.view.settings.Combo1 = 1;
    m.view.settings.Combo3 = 1;
    NastrCombo3Click(m, log);
    const Model once = m;
    NastrCombo3Click(m, log);
    EXPECT_EQ(m.view.settings.Combo1, 1);
    EXPECT_EQ(m.unit.ChanMode, 1);
    EXPECT_EQ(m.unit.LangEng, 1);
    EXPECT_EQ(m.unit.OfficeTxt, once.unit.OfficeTxt);
    EXPECT_EQ(log.captions, 2);
    // The properties window's method list follows the language.
    EXPECT_EQ(m.view.props.Combo2.List.front(), "Frq Regulation Or Direct");
}

// What the family loader, StartProg and the element calculation wrote in
// Russian follows a later switch to English (and back): the length caption
// of the family, the service-side list with its selection, the element
// results window's captions with the values and power caption kept.
TEST_F(SettingsOperations, LanguageSwitchRenewsTheTextsOfTheUnitInForce)
{
    m.view.settings.Combo3 = 0;
    NastrCombo3Click(m, log);
    qo::StartProg(m);
    m.view.main.Combo3.ListIndex = 0;
    m.view.main.Label14.Caption = "Длина установки, м";
    frmRasch(m).Label8.Caption = "-26";
    frmRasch(m).Label5.Caption = "Мощность нагрева, кВт";
    const struct {
        int langEng;
        UnitFamily family;
        const char* length;
        const char* side;
        const char* designation;
        const char* inlet;
        const char* button;
    } cases[] = {
        {1, UnitFamily::Sectional, "Length, m", "Left", "Short Name:", "tin", "Ok"},
        {1, UnitFamily::RectangularLine, "Length, mm", "Left", "Short Name:", "tin", "Ok"},
        {0, UnitFamily::Compact, "Длина установки, м", "Левая", "Обозначение:", "tвх", "Да"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        SetFamily(m, c.family);
        m.view.settings.Combo3 = c.langEng;
        NastrCombo3Click(m, log);
        EXPECT_EQ(m.view.main.Label14.Caption, c.length);
        EXPECT_EQ(m.view.main.Combo3.SelectedText(), c.side);
        EXPECT_EQ(frmRasch(m).Label2.Caption, c.designation);
        EXPECT_EQ(frmRasch(m).Label3.Caption, c.inlet);
        EXPECT_EQ(frmRasch(m).Label33.Caption, c.inlet);
        EXPECT_EQ(frmRasch(m).Command1.Caption, c.button);
        EXPECT_EQ(frmRasch(m).Caption, c.langEng == 1 ? "Analysis Section" : "Расчёт элемента");
        EXPECT_EQ(frmRasch(m).Label8.Caption, "-26");
        EXPECT_EQ(frmRasch(m).Label5.Caption, "Мощность нагрева, кВт");
    }
}

// The family option list names in the language the entries of the family
// it lists: a round line under the duct shape "both" lists the rectangular
// series (of one entry in edition 4, as the round series has), a monoblock's
// mounting is Russian in either language, a compact unit's is not, also
// when the list a compact unit filled, the same as a monoblock's in
// Russian, stays behind a sectional unit.
TEST_F(SettingsOperations, LanguageSwitchKeepsTheFamilyTheOptionListShows)
{
    const std::vector<std::string> mounting{"Напольный", "Подвесной"};
    const struct {
        UnitFamily family, listed;
        int edition;
        std::vector<std::string> shown, english;
    } cases[] = {
        {UnitFamily::RoundLine, UnitFamily::RectangularLine, 4, {"Кан. DIC"}, {"Кан. DIC"}},
        {UnitFamily::RoundLine, UnitFamily::RoundLine, 4, {"Канальный XOG"}, {"Канальный XOG"}},
        {UnitFamily::Monoblock, UnitFamily::Monoblock, 0, mounting, mounting},
        {UnitFamily::Compact, UnitFamily::Compact, 0, mounting, {"Floor", "Ceiling"}},
        {UnitFamily::Sectional, UnitFamily::Compact, 0, mounting, {"Floor", "Ceiling"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.front());
        m.view.settings.Combo2 = c.edition;
        SetFamily(m, c.family);
        m.view.main.Combo5.List = c.shown;
        m.view.main.OptionListFamily = c.listed;
        m.view.main.Combo5.ListIndex = 0;
        m.view.settings.Combo3 = 1;
        NastrCombo3Click(m, log);
        EXPECT_EQ(m.view.main.Combo5.List, c.english);
        m.view.settings.Combo3 = 0;
        NastrCombo3Click(m, log);
        EXPECT_EQ(m.view.main.Combo5.List, c.shown);
        EXPECT_EQ(m.view.main.Combo5.ListIndex, 0);
    }
}

TEST_F(SettingsOperations, OfficeLinesDifferByLanguageOnlyInPairsZeroAndFour)
{
    m.view.settings.Combo3 = 0;
    NastrCombo3Click(m, log);
    const auto russian = m.unit.OfficeTxt;
    m.view.settings.Combo3 = 1;
    NastrCombo3Click(m, log);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(m.unit.OfficeTxt[i].empty());
        EXPECT_EQ(russian[i] != m.unit.OfficeTxt[i], i == 0 || i == 8) << i;
    }
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(m.unit.OfficeTxt[2 * k + 1].find("т.") != std::string::npos) << k;
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(SettingsHiddenKeys, CtrlZAddsTheTwoDriveMethodsOnce)
{
    Model m;
    NastrAddDriveMethods(m);
    NastrAddDriveMethods(m);
    ASSERT_EQ(m.view.props.Combo2.List.size(), 4u);
    EXPECT_EQ(m.view.props.Combo2.List[2], "Дросселирование  сети или изменение зазора");
    EXPECT_EQ(m.view.props.Combo2.List[3], "Шкивы");
    EXPECT_EQ(m.view.props.Combo2.ListIndex, 0);
}

} // namespace
} // namespace qo
