// The tables whose readers count their rows in 16 bits: a table of as many
// rows as such a counter walks is whole, one row more is refused as too
// long, naming the table and the limit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueScan.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

struct WideTable {
    const char* name; // of the case
    const char* db;
    const char* table;
    // A column whose key its row alone holds, numbered on with f0 ("" none):
    // a ranking's variant.
    const char* key = "";
    friend void PrintTo(const WideTable& t, std::ostream* os) { *os << t.db << ".db \"" << t.table << "\""; }
};

// SQL that repeats the table's last row, numbered on (and its `key` column
// too, when given), until it holds `rows` rows.
std::string GrownTo(const std::string& table, int rows, const std::string& key)
{
    const std::string quoted = "\"" + table + "\"";
    return "CREATE TEMP TABLE last AS SELECT * FROM " + quoted + " ORDER BY rowid DESC LIMIT 1;"
           "WITH RECURSIVE n(k) AS (SELECT (SELECT count(*) FROM " + quoted + ") + 1 UNION ALL SELECT k + 1 FROM n WHERE k < "
           + std::to_string(rows) + ") INSERT INTO " + quoted + " SELECT last.* FROM last, n;"
           "UPDATE " + quoted + " SET f0 = rowid" + (key.empty() ? "" : ", " + key + " = rowid") + ";";
}

class WideRowCounter : public ::testing::TestWithParam<WideTable> {};

TEST_P(WideRowCounter, ReadsAsManyRowsAsItsCounterWalksAndRefusesMore)
{
    const WideTable& t = GetParam();
    for (const int rows : {kMostBits16Rows, kMostBits16Rows + 1}) {
        SCOPED_TRACE(rows);
        const test::TempCatalogue folder;
        folder.CopySample(t.db);
        folder.Build(t.db, GrownTo(t.table, rows, t.key));
        const CatalogueVerdict verdict = CheckedCatalogue(folder.path(), t.db);
        if (rows == kMostBits16Rows) {
            EXPECT_TRUE(verdict.Whole()) << verdict.fault.table << " row " << verdict.fault.row << " field " << verdict.fault.column;
            continue;
        }
        EXPECT_EQ(verdict.state, CatalogueState::Damaged);
        EXPECT_EQ(verdict.fault.table, t.table);
        EXPECT_EQ(verdict.fault.rowLimit, kMostBits16Rows);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, WideRowCounter,
                         ::testing::Values(WideTable{"Coils", "Qo", "Teploobm"}, WideTable{"Sections", "Qo", "Секции"},
                                           WideTable{"CompactSections", "JXO", "Секции"},
                                           WideTable{"FrequencyRanking", "Frq", "frq", "f1"},
                                           WideTable{"DirectRanking", "Frq", "Dir", "f1"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
