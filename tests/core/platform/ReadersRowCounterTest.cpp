// The main catalogue's tables are as long as their readers' row counter
// walks, the counter each table's readers walk it with (kRowCounter of its
// columns): a table with more rows is refused as too long at that counter's
// limit, so that no reader leaves rows unread that the check judged. The
// version table is read at its first row alone, and may be longer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

struct ReadTable {
    const char* db;
    const char* table;
    RowCounter counter; // the counter its readers walk it with
    friend void PrintTo(const ReadTable& t, std::ostream* os) { *os << t.db << ".db \"" << t.table << "\""; }
};

// The sample file with table `table` grown by `added` copies of its first row.
CatalogueVerdict VerdictGrownBy(const ReadTable& t, int added)
{
    const test::TempCatalogue folder;
    folder.CopySample(t.db);
    const std::string quoted = "\"" + std::string(t.table) + "\"";
    folder.Build(t.db, "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < " + std::to_string(added)
                           + ") INSERT INTO " + quoted + " SELECT " + quoted + ".* FROM n, " + quoted + " WHERE " + quoted
                           + ".rowid = 1;");
    return CheckedCatalogue(folder.path(), t.db);
}

class ReadersRowCounter : public ::testing::TestWithParam<ReadTable> {};

TEST_P(ReadersRowCounter, IsTheLongestTableTheCheckTakes)
{
    const ReadTable& t = GetParam();
    const CatalogueVerdict verdict = VerdictGrownBy(t, MostRows(t.counter));
    EXPECT_EQ(verdict.state, CatalogueState::Damaged);
    EXPECT_EQ(verdict.fault, RowsBeyond(t.table, MostRows(t.counter)));
}

INSTANTIATE_TEST_SUITE_P(MainCatalogue, ReadersRowCounter, ::testing::Values(
    ReadTable{"Qo", "Fans", fan_column::kRowCounter},
    ReadTable{"Qo", "Engine", motor_column::kRowCounter},
    ReadTable{"Qo", "EngineF", variant_column::kRowCounter},
    ReadTable{"Qo", "Rates", rate_column::kRowCounter},
    ReadTable{"Qo", "SectionAD", drop_column::kRowCounter},
    ReadTable{"Qo", "Zazor", gap_column::kRowCounter},
    ReadTable{"Qo", "Acoustics", speed_band_column::kRowCounter},
    ReadTable{"Qo", "Acoustics2", spectrum_column::kRowCounter},
    ReadTable{"Qo", "Teploobm", coil_column::kRowCounter},
    ReadTable{"Frq", "Dir", ranking_column::kRowCounter}),
    [](const ::testing::TestParamInfo<ReadTable>& info) { return std::string(info.param.db) + "_" + info.param.table; });

TEST(ReadersRowCounter, TheVersionTableIsReadAtItsFirstRowAlone)
{
    const CatalogueVerdict verdict = VerdictGrownBy({"Frq", "ZIZ", RowCounter::Bits8}, 300);
    EXPECT_TRUE(verdict.Whole()) << verdict.fault.table << " " << verdict.fault.row;
}

} // namespace
} // namespace qo
