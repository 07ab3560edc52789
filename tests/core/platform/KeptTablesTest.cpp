// Tables kept per state of their file follow every change of the file: a
// row added, a value rewritten, a table the file gains.
#include <gtest/gtest.h>

#include <string>

#include "core/support/CatalogueCopy.h"
#include "core/support/TempFolder.h"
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

} // namespace
} // namespace qo
