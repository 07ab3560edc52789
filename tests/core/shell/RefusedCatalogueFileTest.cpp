// A catalogue file that is there but that the system refuses to open (no
// permission to read it, a link that leads round in a loop) is named with
// the system's reason wherever the program opens it: at start-up, at the
// family switch and at a run. A file that is not there is still told as
// missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/AnotherUser.h"
#include "core/shell/LoaderWindows.h"
#include "core/support/TempCatalogue.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueVerdict.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "shell/StartUp.h"

namespace qo {
namespace {

// The system's words for the two refusals.
const std::string kLinkLoop = "Too many levels of symbolic links";
const std::string kDenied = "Permission denied";

constexpr const char* kCatalogueFiles[] = {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"};

enum class Refusal { LinkLoop, NoPermission };

// The sample catalogue in a folder open to everyone, whose files everyone
// may read until one is refused.
class RefusingCatalogue {
public:
    RefusingCatalogue()
    {
        for (const char* db : kCatalogueFiles) folder_.CopySample(db);
        std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                                         | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
                                                         | std::filesystem::perms::others_exec);
        for (const char* db : kCatalogueFiles)
            std::filesystem::permissions(CatalogueFilePath(path(), db),
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                             | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    }

    // Database `name` refused from now on: a link to itself in its place,
    // or the file readable by nobody but the administrator.
    void Refuse(const std::string& name, Refusal refusal) const
    {
        const std::filesystem::path file = CatalogueFilePath(path(), name);
        if (refusal == Refusal::NoPermission) {
            std::filesystem::permissions(file, std::filesystem::perms::none);
            return;
        }
        std::filesystem::remove(file);
        std::filesystem::create_symlink(file.filename(), file);
    }

    std::string path() const { return folder_.path(); }

private:
    test::TempCatalogue folder_;
};


// The messages of a start-up on the folder, in the language, when the
// start-up ends; "started" when it does not.
std::vector<std::string> StartUpTexts(const std::string& folder, int lang)
{
    Model m;
    m.unit.LangEng = static_cast<std::uint8_t>(lang);
    ScriptedPrompt prompt;
    test::LoaderWindows windows(m, prompt);
    if (Form_Load(m, prompt, folder, windows) != StartUpResult::DatabaseFailed) return {"started"};
    return prompt.texts();
}

TEST(RefusedCatalogueFile, StartUpNamesTheMainCatalogueFileAndWhyItDoesNotOpen)
{
    for (const char* db : {"Qo", "Frq"}) {
        SCOPED_TRACE(db);
        const RefusingCatalogue folder;
        folder.Refuse(db, Refusal::LinkLoop);
        const std::string file = std::string(db) + ".db: " + kLinkLoop + ".";
        EXPECT_EQ(StartUpTexts(folder.path(), 0),
                  std::vector<std::string>{
                      "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nФайл " + file});
        EXPECT_EQ(StartUpTexts(folder.path(), 1),
                  std::vector<std::string>{
                      "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nFile " + file});
    }
}

struct RefusedFile {
    const char* db;
    int entry;     // the unit-family menu entry that reads it
    int ductShape; // 0 rectangular, 1 round
};

class RefusedCatalogueFileOfFamily : public test::LoaderTest, public ::testing::WithParamInterface<RefusedFile> {
protected:
    // The program started on `folder`, with the duct shape of the case.
    void Start(const RefusingCatalogue& folder)
    {
        m.unit.AppPath = folder.path();
        m.view.settings.Combo1 = GetParam().ductShape;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    }
};

// The files of the families other than the sectional units, opened when
// their family is chosen.
class RefusedSeriesFile : public RefusedCatalogueFileOfFamily {};

TEST_P(RefusedSeriesFile, TheFamilySwitchNamesTheFileAndWhyItDoesNotOpen)
{
    const RefusedFile& c = GetParam();
    const RefusingCatalogue folder;
    folder.Refuse(c.db, Refusal::LinkLoop);
    Start(folder);
    EXPECT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Refused);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Файл базы данных " + std::string(c.db) + ".db не открывается: " + kLinkLoop
                                                       + ". Установки этого типа недоступны; остаётся прежний тип установок."});
    EXPECT_EQ(Family(m), UnitFamily::Sectional);
}

// Every file a run reads, refused after its family was chosen and its unit
// composed.
class RefusedFileAtRun : public RefusedCatalogueFileOfFamily {};

TEST_P(RefusedFileAtRun, TheRunNamesTheFileAndWhyItDoesNotOpen)
{
    const RefusedFile& c = GetParam();
    const RefusingCatalogue folder;
    Start(folder);
    if (c.entry == 0) test::ApplyWizardUnit(m, prompt, "10000", "300");
    else ASSERT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Ok);
    prompt = ScriptedPrompt();
    folder.Refuse(c.db, Refusal::LinkLoop);
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Файл базы данных " + std::string(c.db) + ".db не открывается: " + kLinkLoop
                                                       + "! Расчёт остановлен!"});
    EXPECT_EQ(m.run.CalcOk(), 0);
}

std::string FileName(const ::testing::TestParamInfo<RefusedFile>& info) { return info.param.db; }

INSTANTIATE_TEST_SUITE_P(Files, RefusedSeriesFile,
                         ::testing::Values(RefusedFile{"VOV", 3, 0}, RefusedFile{"VIR", 7, 1}, RefusedFile{"COQ", 2, 0},
                                           RefusedFile{"QJDY", 4, 0}, RefusedFile{"JXO", 8, 0}),
                         FileName);
INSTANTIATE_TEST_SUITE_P(Files, RefusedFileAtRun,
                         ::testing::Values(RefusedFile{"Qo", 0, 0}, RefusedFile{"Frq", 0, 0}, RefusedFile{"VOV", 3, 0},
                                           RefusedFile{"VIR", 7, 1}, RefusedFile{"COQ", 2, 0}, RefusedFile{"QJDY", 4, 0},
                                           RefusedFile{"JXO", 8, 0}),
                         FileName);

// A file its user may not read, as another user meets it: the system's
// reason is "Permission denied", where it was told as not found.
TEST(RefusedCatalogueFile, AFileTheUserMayNotReadIsToldSo)
{
    const RefusingCatalogue folder;
    folder.Refuse("VIR", Refusal::NoPermission);
    const auto verdict = test::AsAnotherUser([&folder] {
        const CatalogueVerdict v = CheckedCatalogue(folder.path(), "VIR");
        return std::to_string(static_cast<int>(v.state)) + " " + v.reason;
    });
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(*verdict, std::to_string(static_cast<int>(CatalogueState::Refused)) + " " + kDenied);

    const auto familySwitch = test::AsAnotherUser([&folder] {
        Model m;
        m.unit.AppPath = folder.path();
        m.view.settings.Combo1 = 1; // round ducts
        test::FillStartLists(m);
        StartProg(m);
        ScriptedPrompt prompt;
        if (mnuU_Click(m, prompt, 0) != LoadResult::Ok) return std::string("the sectional units did not load");
        mnuU_Click(m, prompt, 7);
        return prompt.texts().empty() ? std::string() : prompt.texts().front();
    });
    ASSERT_TRUE(familySwitch.has_value());
    EXPECT_EQ(*familySwitch, "Файл базы данных VIR.db не открывается: " + kDenied
                            + ". Установки этого типа недоступны; остаётся прежний тип установок.");

    const RefusingCatalogue mainFolder;
    mainFolder.Refuse("Qo", Refusal::NoPermission);
    const auto main = test::AsAnotherUser([&mainFolder] {
        const std::vector<std::string> texts = StartUpTexts(mainFolder.path(), 0);
        return texts.empty() ? std::string() : texts.front();
    });
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(*main, "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nФайл Qo.db: " + kDenied + ".");
}

// A file that is not there, or a link that leads nowhere, is missing.
TEST(RefusedCatalogueFile, AFileThatIsNotThereIsMissing)
{
    const RefusingCatalogue folder;
    std::filesystem::remove(CatalogueFilePath(folder.path(), "VIR"));
    EXPECT_EQ(CheckedCatalogue(folder.path(), "VIR").state, CatalogueState::Missing);
    std::filesystem::create_symlink("gone.db", CatalogueFilePath(folder.path(), "VIR"));
    const CatalogueVerdict dangling = CheckedCatalogue(folder.path(), "VIR");
    EXPECT_EQ(dangling.state, CatalogueState::Missing);
    EXPECT_EQ(dangling.reason, "");
}

} // namespace
} // namespace qo
