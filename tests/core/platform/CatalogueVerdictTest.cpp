// The verdict kept on a catalogue file is given again only while the file
// stays as it was checked: a file rewritten to the same size with its
// modification time set back is checked anew, whether SQLite wrote it or its
// bytes were put in place by other means; and a held file is in use, never
// missing, with or without a kept verdict.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/support/CatalogueLock.h"
#include "core/support/TempCatalogue.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

using Clock = std::filesystem::file_time_type;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A mini unit's section width of -1 mm: damage the whole-file check names.
constexpr const char* kDamage = R"(UPDATE "COQ" SET f13 = -1 WHERE f0 = 1;)";

class KeptVerdict : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopySample("COQ");
        ASSERT_TRUE(CheckedCatalogue(folder.path(), "COQ").Whole());
        before = std::filesystem::last_write_time(file);
        original = Bytes(file);
    }

    // The file's modification time set back to what it was when checked.
    void SetTimeBack() const { std::filesystem::last_write_time(file, before); }

    test::TempCatalogue folder;
    const std::string file = CatalogueFilePath(folder.path(), "COQ");
    Clock before;
    std::string original;
};

TEST_F(KeptVerdict, ASameSizeRewriteBySqliteWithItsTimeSetBackIsCheckedAnew)
{
    folder.Build("COQ", kDamage);
    SetTimeBack();
    ASSERT_EQ(Bytes(file).size(), original.size());
    ASSERT_EQ(std::filesystem::last_write_time(file), before);
    const CatalogueVerdict verdict = CheckedCatalogue(folder.path(), "COQ");
    EXPECT_EQ(verdict.state, CatalogueState::Damaged);
    EXPECT_EQ(verdict.fault, (CataloguePlace{"COQ", 1, 13}));
}

// The damaged bytes put in place by another program keep the file's header
// as it was, its change counter too: only the status change time tells.
TEST_F(KeptVerdict, ASameSizeRewriteOfItsBytesWithItsTimeSetBackIsCheckedAnew)
{
    folder.Build("COQ", kDamage);
    std::string damaged = Bytes(file);
    ASSERT_EQ(damaged.size(), original.size());
    damaged.replace(0, 100, original.substr(0, 100)); // the header as it was
    Write(file, damaged);
    SetTimeBack();
    const CatalogueVerdict verdict = CheckedCatalogue(folder.path(), "COQ");
    EXPECT_EQ(verdict.state, CatalogueState::Damaged);
    EXPECT_EQ(verdict.fault, (CataloguePlace{"COQ", 1, 13}));

    // Put back as it was, it is whole again.
    Write(file, original);
    SetTimeBack();
    EXPECT_TRUE(CheckedCatalogue(folder.path(), "COQ").Whole());
}

// A file another program holds is in use while it is held, whatever verdict
// was kept, and whole again once it is let go.
TEST_F(KeptVerdict, AHeldFileIsInUseNotMissing)
{
    {
        const test::CatalogueLock lock(folder.path(), "COQ");
        EXPECT_EQ(CheckedCatalogue(folder.path(), "COQ").state, CatalogueState::InUse);
    }
    EXPECT_TRUE(CheckedCatalogue(folder.path(), "COQ").Whole());
    std::filesystem::remove(file);
    EXPECT_EQ(CheckedCatalogue(folder.path(), "COQ").state, CatalogueState::Missing);
}

} // namespace
} // namespace qo
