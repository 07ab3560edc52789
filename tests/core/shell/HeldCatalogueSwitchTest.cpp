// A catalogue file that another program holds, met by the unit-family menu.
// The switch never ends the program for it and never loads a family without
// it: it refuses a family that reads the file, naming the file and that it
// is in use, and the unit stays; a family that does not read the file loads
// as it does without the hold. The cases are every menu entry and duct shape
// against every database file the sample catalogue folder holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/LoaderFixture.h"
#include "core/support/CatalogueLock.h"
#include "core/support/TempCatalogue.h"
#include "model/UnitFamily.h"
#include "shell/LoaderTexts.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// The database files of the sample catalogue folder (base names).
std::vector<std::string> SampleFolderDatabases()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QO_CATALOGUE_DIR))
        if (entry.path().extension() == ".db") names.push_back(entry.path().stem().string());
    return names;
}

// What the user sees of a loaded family: the family, its option list, the
// catalogue version, its series, its unit.
struct LoadedFamily {
    std::uint8_t family;
    std::vector<std::string> options;
    std::string version;
    std::string firstModel;
    std::uint8_t models;
    std::uint8_t sections;
    std::uint8_t firstCode;
    std::string flow;
    explicit LoadedFamily(const Model& m)
        : family(m.unit.UnitType), options(m.view.main.Combo5.List), version(m.unit.UpdZiz),
          firstModel(m.series.CatName[1]), models(m.series.CatRows), sections(m.sections.NSec),
          firstCode(m.sections.SecType[1]), flow(m.view.main.Text4[0].Text)
    {
    }
    bool operator==(const LoadedFamily&) const = default;
};

class HeldCatalogueSwitch : public test::LoaderTest {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<test::TempCatalogue>();
        for (const std::string& db : SampleFolderDatabases()) folder_->CopySample(db);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // A fresh program on the copied catalogue, with the family of menu entry
    // `from` loaded and a unit of the user's own (a changed flow).
    void StartWith(int from, int ductShape)
    {
        m = Model();
        prompt = ScriptedPrompt();
        LoaderTest::SetUp();
        m.unit.AppPath = folder_->path();
        m.view.settings.Combo1 = ductShape;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, from), LoadResult::Ok);
        m.view.main.Text4[0].Text = "4321";
        ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    }

    static std::unique_ptr<test::TempCatalogue> folder_;
};

std::unique_ptr<test::TempCatalogue> HeldCatalogueSwitch::folder_;

class HeldFile : public HeldCatalogueSwitch, public ::testing::WithParamInterface<std::string> {};

TEST_P(HeldFile, FamilyThatReadsItIsRefusedAndTheUnitStays)
{
    const std::string db = GetParam();
    int refusals = 0;
    for (int entry = 0; entry < kFamilyCount; ++entry)
        for (int shape = 0; shape <= 2; ++shape) {
            SCOPED_TRACE("entry " + std::to_string(entry) + ", duct shape " + std::to_string(shape));
            // The family loaded first reads none of the files the entry may need.
            const int from = entry == 0 ? 5 : 0;
            StartWith(from, shape);
            ASSERT_EQ(mnuU_Click(m, prompt, entry), LoadResult::Ok);
            const LoadedFamily unheld(m);

            StartWith(from, shape);
            const LoadedFamily before(m);
            const test::CatalogueLock held(folder_->path(), db);
            const LoadResult result = mnuU_Click(m, prompt, entry);
            ASSERT_NE(result, LoadResult::Fatal);
            if (result == LoadResult::Ok) {
                EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
                EXPECT_TRUE(LoadedFamily(m) == unheld);
                continue;
            }
            ++refusals;
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, SeriesDatabaseFailureText(0, db + ".db", true));
            EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
            EXPECT_TRUE(LoadedFamily(m) == before);
        }
    EXPECT_GT(refusals, 0) << "no family reads " << db << ".db";
}

INSTANTIATE_TEST_SUITE_P(SampleFolder, HeldFile, ::testing::ValuesIn(SampleFolderDatabases()),
                         [](const auto& info) { return info.param; });

TEST_F(HeldCatalogueSwitch, HeldFileIsNamedInTheInterfaceLanguage)
{
    StartWith(0, 0);
    m.unit.LangEng = 1;
    const test::CatalogueLock held(folder_->path(), "VOV");
    EXPECT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Refused);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], "The database file VOV.db is in use by another program. These units are not "
                                 "available; the previous unit type stays selected.");
}

} // namespace
} // namespace qo
