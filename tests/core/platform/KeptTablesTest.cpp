// Tables kept per state of their file follow every change of the file: a
// row added, a value rewritten, a table the file gains, another file put in
// its place under its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/support/CatalogueCopy.h"
#include "core/support/TempFolder.h"
#include "platform/Catalogue.h"
#include "platform/KeptTables.h"

namespace qo {
namespace {

// The rows of table "Spectra" of "Kept.db" as kept, each row's first field as text.
std::string KeptSpectra(const test::TempFolder& folder)
{
    const auto tables = KeptCatalogueTables(folder.path(), "Kept", {"Spectra"});
    if (tables.at(0) == nullptr) return "none";
    std::string text;
    for (tables[0]->MoveFirst(); !tables[0]->EOF_(); tables[0]->MoveNext()) text += tables[0]->Field(0).toText() + ";";
    return text;
}

TEST(KeptCatalogueTables, FollowEveryChangeOfTheFile)
{
    const test::TempFolder folder;
    const std::string path = folder.File("Kept.db");
    test::SqliteFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).Exec("CREATE TABLE Other(a)");
    EXPECT_EQ(KeptSpectra(folder), "none");
    const struct {
        const char* change;
        const char* rows;
    } cases[] = {
        {"CREATE TABLE Spectra(level); INSERT INTO Spectra VALUES (71)", "71;"},
        {"INSERT INTO Spectra VALUES (83)", "71;83;"},
        {"UPDATE Spectra SET level = 77 WHERE level = 83", "71;77;"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(test::SqliteFile(path).Exec(c.change), "") << c.change;
        EXPECT_EQ(KeptSpectra(folder), c.rows) << c.change;
        // Asked again while the file stays: the same rows, walked from the first.
        EXPECT_EQ(KeptSpectra(folder), c.rows) << c.change;
    }
}

// The rows of table "Spectra" of the database at `path`, opened anew, each
// row's first field as text.
std::string OpenedSpectra(const std::string& path)
{
    const auto db = OpenDatabase(path);
    const auto rs = db ? db->OpenRecordset("Spectra") : nullptr;
    if (rs == nullptr) return "none";
    std::string text;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) text += rs->Field(0).toText() + ";";
    return text;
}

TEST(KeptCatalogueTables, EveryOpeningReadsTheFileAsItIsNow)
{
    const test::TempFolder folder;
    const std::string path = folder.File("Kept.db");
    ASSERT_EQ(test::SqliteFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
                  .Exec("CREATE TABLE Spectra(level); INSERT INTO Spectra VALUES (71)"),
              "");
    EXPECT_EQ(OpenedSpectra(path), "71;");
    EXPECT_EQ(OpenedSpectra(path), "71;");
    // A row rewritten in place, the file's times set back.
    const auto written = std::filesystem::last_write_time(path);
    ASSERT_EQ(test::SqliteFile(path).Exec("UPDATE Spectra SET level = 72"), "");
    std::filesystem::last_write_time(path, written);
    EXPECT_EQ(OpenedSpectra(path), "72;");
    // Another file of the same size and time put in its place.
    const std::string other = folder.File("Other.db");
    std::filesystem::copy_file(path, other);
    ASSERT_EQ(test::SqliteFile(other).Exec("UPDATE Spectra SET level = 73"), "");
    std::filesystem::last_write_time(other, written);
    std::filesystem::rename(other, path);
    EXPECT_EQ(OpenedSpectra(path), "73;");
    EXPECT_EQ(KeptSpectra(folder), "73;");
}

} // namespace
} // namespace qo
