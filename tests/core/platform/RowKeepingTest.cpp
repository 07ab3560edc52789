// A catalogue table rebuilt without a rowid keeps its rows by its primary
// key: the readers walk them in that order, the same the check judges, so
// that a table whose rows are all there is read whole.
#include <gtest/gtest.h>

#include <string>

#include "core/support/TempCatalogue.h"
#include "platform/Catalogue.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

// "Acoustics2" rebuilt without a rowid under primary key `key`.
std::string Acoustics2KeptBy(const std::string& key)
{
    return "CREATE TABLE \"New\" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL,"
           " f9 REAL, PRIMARY KEY (" + key + ")) WITHOUT ROWID;"
           " INSERT INTO \"New\" SELECT * FROM \"Acoustics2\"; DROP TABLE \"Acoustics2\";"
           " ALTER TABLE \"New\" RENAME TO \"Acoustics2\";";
}

// The first field of every row of the table, in the order a reader walks them.
std::string FirstFields(const std::string& folder, const std::string& table)
{
    const auto db = OpenDatabase(CatalogueFilePath(folder, "Qo"));
    std::string fields;
    if (!db) return fields;
    ScanAll(db->OpenRecordset(table).get(), RowCounter::Bits16,
            [&fields](const Recordset& row) { fields += FieldText(row, 0) + " "; });
    return fields;
}

TEST(RowKeeping, ATableWithoutRowidIsReadWholeByItsKey)
{
    const test::TempCatalogue sample, rebuilt;
    sample.CopySample("Qo");
    rebuilt.CopySample("Qo");
    rebuilt.Build("Qo", Acoustics2KeptBy("f0"));
    EXPECT_TRUE(CheckedCatalogue(rebuilt.path(), "Qo").Whole());
    EXPECT_FALSE(FirstFields(rebuilt.path(), "Acoustics2").empty());
    EXPECT_EQ(FirstFields(rebuilt.path(), "Acoustics2"), FirstFields(sample.path(), "Acoustics2"));
}

} // namespace
} // namespace qo
