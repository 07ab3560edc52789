// The main catalogue's tables are as long as their readers' row counter
// walks: a Byte counter (the fan, motor, rate, drop, gap and sound tables)
// walks 255 rows, an Integer counter (the coil table and the variant
// rankings) 32767, the largest values those types hold. A table of that
// many rows is not refused for its length; one row more is refused as too
// long at that limit, so that no reader leaves rows unread that the check
// judged. The version table is read at its first row alone, and may be
// longer.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

// The most rows a Byte and an Integer counter walk.
constexpr int kByteRows = std::numeric_limits<std::uint8_t>::max();
constexpr int kIntegerRows = std::numeric_limits<std::int16_t>::max();

struct ReadTable {
    const char* db;
    const char* table;
    int mostRows; // the most rows its readers' counter walks
    friend void PrintTo(const ReadTable& t, std::ostream* os) { *os << t.db << ".db \"" << t.table << "\""; }
};

// The sample file with table `table` grown to `rows` rows by copies of its
// first row.
CatalogueVerdict VerdictGrownTo(const ReadTable& t, int rows)
{
    const test::TempCatalogue folder;
    folder.CopySample(t.db);
    const std::string quoted = "\"" + std::string(t.table) + "\"";
    folder.Build(t.db, "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < " + std::to_string(rows)
                           + " - (SELECT COUNT(*) FROM " + quoted + ")) INSERT INTO " + quoted + " SELECT " + quoted + ".* FROM n, "
                           + quoted + " WHERE " + quoted + ".rowid = 1;");
    return CheckedCatalogue(folder.path(), t.db);
}

class ReadersRowCounter : public ::testing::TestWithParam<ReadTable> {};

TEST_P(ReadersRowCounter, IsTheLongestTableTheCheckTakes)
{
    const ReadTable& t = GetParam();
    // The copies repeat the first row's key, which is damage of its own;
    // the table's length is not.
    const CatalogueVerdict longest = VerdictGrownTo(t, t.mostRows);
    EXPECT_EQ(longest.fault.rowLimit, 0) << "refused as too long at " << t.mostRows << " rows, its limit taken as "
                                         << longest.fault.rowLimit;
    const CatalogueVerdict longer = VerdictGrownTo(t, t.mostRows + 1);
    EXPECT_EQ(longer.state, CatalogueState::Damaged);
    EXPECT_EQ(longer.fault, RowsBeyond(t.table, t.mostRows));
}

INSTANTIATE_TEST_SUITE_P(MainCatalogue, ReadersRowCounter, ::testing::Values(
    ReadTable{"Qo", "Fans", kByteRows},
    ReadTable{"Qo", "Engine", kByteRows},
    ReadTable{"Qo", "EngineF", kByteRows},
    ReadTable{"Qo", "Rates", kByteRows},
    ReadTable{"Qo", "SectionAD", kByteRows},
    ReadTable{"Qo", "Zazor", kByteRows},
    ReadTable{"Qo", "Acoustics", kByteRows},
    ReadTable{"Qo", "Acoustics2", kByteRows},
    ReadTable{"Qo", "Teploobm", kIntegerRows},
    ReadTable{"Frq", "Dir", kIntegerRows}),
    [](const ::testing::TestParamInfo<ReadTable>& info) { return std::string(info.param.db) + "_" + info.param.table; });

TEST(ReadersRowCounter, TheVersionTableIsReadAtItsFirstRowAlone)
{
    const CatalogueVerdict verdict = VerdictGrownTo({"Frq", "ZIZ", kByteRows}, 300);
    EXPECT_TRUE(verdict.Whole()) << verdict.fault.table << " " << verdict.fault.row;
}

} // namespace
} // namespace qo
