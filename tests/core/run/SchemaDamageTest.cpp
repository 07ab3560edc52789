// Damage taken from the catalogue files themselves: every table each built
// catalogue file lists (sqlite_master), every column of it (pragma
// table_info) holding in one row an empty field, a text, an empty text, 0,
// -1, 1e-300, 1e300, NaN, +Inf, -Inf or 2^31, or dropped; the table dropped,
// a row duplicated or deleted, its root page overwritten. Each case runs the
// representative unit of every family that reads the table or column
// (core/run/FamilyRuns.h) on a private copy of the catalogue and ends one of
// two ways:
// - a refusal whose every message names the file and the table, with no NaN,
//   infinity, negative or absurd number left on screen;
// - a success whose results are those of the undamaged catalogue, or differ
//   only where the damaged column is one the list below says may change
//   them, and why. A NaN, an infinity, a negative number where the undamaged
//   run shows none, or a result emptied or zeroed fail the case whatever the
//   list says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/run/DamagedRunVerdict.h"
#include "core/run/FamilyRuns.h"
#include "core/support/CatalogueCopy.h"
#include "core/support/Watchdog.h"

namespace qo {
namespace {

using test::Finding;
using test::FamilyUnit;
using test::FamilyUnits;
using test::FileTable;
using test::Quoted;
using test::ReviewedChange;
using test::RunSeen;
using test::ShownValue;

// The tables of every catalogue file the build makes, as the files list them.
const std::vector<FileTable>& BuiltTables()
{
    static const std::vector<FileTable> tables = [] {
        std::vector<FileTable> all;
        for (const std::string& file : test::CatalogueFilesIn(QO_CATALOGUE_DIR))
            for (FileTable& t : test::TablesOf(std::string(QO_CATALOGUE_DIR) + "/" + file)) all.push_back(std::move(t));
        return all;
    }();
    return tables;
}

// A value a damaged field may hold. SQLite keeps no NaN in a number column
// (it stores an empty field instead), so a NaN reaches the program as the
// text a reader would take for one.
struct FieldValue {
    const char* name;
    const char* sql;
};

constexpr FieldValue kFieldValues[] = {
    {"NULL", "NULL"}, {"a text", "'abc'"},   {"an empty text", "''"}, {"0", "0"},          {"-1", "-1"},
    {"1e-300", "1e-300"}, {"1e300", "1e300"}, {"NaN", "'NaN'"},     {"+Inf", "9e999"},   {"-Inf", "-9e999"},
    {"2^31", "2147483648"},
};

// The columns a value of which, whatever it is, may change what a run
// shows, and why: a text shown as the catalogue gives it (`shownAsItStands`:
// only the value itself may appear in place of the undamaged one, and an
// emptied text does not count), or a number any value of which is a
// catalogue's (a curve coefficient of any sign, a level or an amount that may
// be 0). A NaN, an infinity, a negative number or an emptied or zeroed result
// still fails the case.
struct ColumnsThatMayChange {
    const char* file;
    const char* table;
    int first, last; // columns f<first> to f<last>
    bool shownAsItStands;
    const char* reason;
};

constexpr ColumnsThatMayChange kColumnsThatMayChange[] = {
    {"COQ.db", "COQ", 1, 1, true, "the mini unit's name, shown in the variant list"},
    {"QJDY.db", "DY", 1, 1, true, "the roof fan's name, shown in the variant list"},
    {"VOV.db", "BJX", 1, 1, true, "the monoblock's name, shown in the variant list"},
    {"VOV.db", "VOV", 1, 1, true, "the line fan's name, shown in the variant list"},
    {"VOV.db", "DIJ", 1, 1, true, "the line fan's name, shown in the variant list"},
    {"VOV.db", "GZ", 1, 1, true, "the line fan's name, shown in the variant list"},
    {"VIR.db", "VIR", 1, 1, true, "the round fan's name, shown in the variant list"},
    {"VOV.db", "Mass", 1, 1, true, "the element's designation, shown in the line's table"},
    {"VIR.db", "Mass", 1, 1, true, "the element's designation, shown in the line's table"},
    {"Qo.db", "Секции", 2, 3, true,
     "the section's designation and name, shown in the section table; the designation is also its element's, which "
     "finds the element's drop rows (kDropRowNames)"},
    {"Qo.db", "Секции", 15, 15, true, "the section's English name"},
    {"JXO.db", "Секции", 2, 3, true, "the section's designation and name, shown in the section table"},
    {"JXO.db", "Секции", 18, 18, true, "the section's English name"},
    {"Qo.db", "Engine", 1, 1, true, "the motor's designation, shown with the selection"},
    {"Qo.db", "EngineOMB", 1, 1, true, "the motor's designation, shown with the selection"},
    {"Qo.db", "EngineSalmik", 1, 1, true, "the motor's designation, shown with the selection"},
    {"JXO.db", "Engine", 1, 1, true, "the motor's designation, shown with the selection"},
    {"JXO.db", "EngineOMB", 1, 1, true, "the motor's designation, shown with the selection"},
    {"JXO.db", "EngineSalmik", 1, 1, true, "the motor's designation, shown with the selection"},
    {"Qo.db", "Fans", 5, 9, false, "a coefficient of the wheel's pressure curve, of any sign"},
    {"Qo.db", "Fans", 11, 15, false, "a coefficient of the wheel's efficiency polynomial, of any sign"},
    {"COQ.db", "FanCOQ", 2, 8, false, "a coefficient of the fan's curve, of any sign"},
    {"QJDY.db", "FanDY", 2, 8, false, "a coefficient of the fan's curve, of any sign"},
    {"VOV.db", "FanBJX", 2, 8, false, "a coefficient of the fan's curve, of any sign"},
    {"VOV.db", "Fan", 2, 11, false, "a coefficient of the fan's curves, of any sign"},
    {"VOV.db", "FanDIJ", 2, 11, false, "a coefficient of the fan's curves, of any sign"},
    {"VIR.db", "Fan", 2, 8, false, "a coefficient of the fan's curves, of any sign"},
    {"JXO.db", "Fan", 6, 12, false, "a coefficient of the fan's pressure curve, of any sign"},
    {"JXO.db", "Fan", 14, 18, false, "a coefficient of the fan's second curve, of any sign"},
    {"Qo.db", "SectionAD", 2, 7, false, "a coefficient of the element's drop by face velocity; 0 is a drop that does not grow"},
};

// The columns whose value names an element's drop rows of "SectionAD": a
// damaged value that names none is an element without a drop, as a
// designation without rows is in a whole catalogue (which the run cannot
// tell from damage), so a drop may show 0 and the selection that follows
// the drops may change.
struct DropRowNames {
    const char* file;
    const char* table;
    const char* column;
};

constexpr DropRowNames kDropRowNames[] = {{"Qo.db", "Секции", "f2"}};

bool NamesDropRows(const FileTable& t, const std::string& column)
{
    for (const DropRowNames& c : kDropRowNames)
        if (t.file == c.file && t.name == c.table && column == c.column) return true;
    return false;
}

const ColumnsThatMayChange* ReviewedColumn(const FileTable& t, const std::string& column)
{
    for (const ColumnsThatMayChange& c : kColumnsThatMayChange)
        for (int k = c.first; k <= c.last; ++k)
            if (t.file == c.file && t.name == c.table && column == "f" + std::to_string(k)) return &c;
    return nullptr;
}

// One damage of a table: its description, the SQL that makes it (none for
// the corrupt page), the column it damages ("" when the table or a row) and
// whether it changes the column's value in the row.
struct TableDamage {
    std::string what;
    std::string sql;
    std::string column;
    bool value = false;
    std::optional<std::int64_t> row;
};

std::vector<TableDamage> DamagesOf(const FileTable& t, std::optional<std::int64_t> row)
{
    const std::string table = Quoted(t.name);
    const std::string where = row ? " WHERE rowid = " + std::to_string(*row) + ";" : "";
    const std::string inRow = row ? " in row " + std::to_string(*row) : "";
    std::vector<TableDamage> damages;
    for (const std::string& column : t.columns) {
        if (row)
            for (const FieldValue& v : kFieldValues)
                damages.push_back({column + " = " + v.name + inRow,
                                   "UPDATE " + table + " SET " + Quoted(column) + " = " + v.sql + where, column, true, row});
        damages.push_back({"column " + column + " dropped", "ALTER TABLE " + table + " DROP COLUMN " + Quoted(column) + ";",
                           column, false, row});
    }
    damages.push_back({"table dropped", "DROP TABLE " + table + ";", "", false, row});
    if (row) {
        damages.push_back({"row " + std::to_string(*row) + " duplicated", "INSERT INTO " + table + " SELECT * FROM " + table + where, "", false, row});
        damages.push_back({"row " + std::to_string(*row) + " deleted", "DELETE FROM " + table + where, "", false, row});
    }
    damages.push_back({"its root page's last 64 bytes overwritten", "", "", false, row});
    return damages;
}

// ---- The sweep ---------------------------------------------------------------

// The private catalogue of this test program, the undamaged run of every
// family's unit on it and the fields each reads.
class Sweep {
public:
    // Each family's unit runs once the program keeps its verdict on every
    // undamaged file (a check made once per state of a file): the run is
    // the undamaged one and tells the tables the family reads, not those
    // the check reads.
    Sweep() : copy_(QO_CATALOGUE_DIR)
    {
        copy_.CheckEveryFile();
        for (const FamilyUnit& unit : FamilyUnits()) {
            test::FieldsRead read;
            undamaged_.push_back(test::RunFamilyUnit(unit, copy_.path(), &read));
            read_.push_back(std::move(read.fields));
        }
    }

    const RunSeen& Undamaged(std::size_t family) const { return undamaged_[family]; }

    // The families whose unit reads the table; when none does, the first
    // that reads its file (where it may be refused or change nothing).
    std::vector<std::size_t> FamiliesReading(const FileTable& t) const
    {
        std::vector<std::size_t> families;
        for (std::size_t f = 0; f < read_.size(); ++f)
            if (Reads(f, [&](const std::string& file, const std::string& table, int) { return file == t.file && table == t.name; }))
                families.push_back(f);
        for (std::size_t f = 0; f < read_.size() && families.empty(); ++f)
            if (Reads(f, [&](const std::string& file, const std::string&, int) { return file == t.file; })) families.push_back(f);
        return families;
    }

    // True when the family's unit reads the column of the table.
    bool ReadsColumn(std::size_t family, const FileTable& t, const std::string& column) const
    {
        return Reads(family, [&](const std::string& file, const std::string& table, int k) {
            return file == t.file && table == t.name && static_cast<std::size_t>(k) < t.columns.size() && t.columns[k] == column;
        });
    }

    // A row of the table that the family's unit reads: the rows whose
    // decimal numbers, a ten-thousandth larger, change what the run shows,
    // halved until one is left. The first row when no such row is found.
    std::optional<std::int64_t> RowRead(std::size_t family, const FileTable& t)
    {
        if (t.rowids.empty()) return std::nullopt;
        std::vector<std::int64_t> rows = t.rowids;
        if (!ChangesWhatIsShown(family, t, rows)) return rows.front();
        while (rows.size() > 1) {
            const std::vector<std::int64_t> first(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2));
            if (ChangesWhatIsShown(family, t, first)) rows = first;
            else rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first.size()));
        }
        return rows.front();
    }

    // The text of a field of the table as the copy holds it now.
    std::string FieldText(const FileTable& t, const std::string& column, std::int64_t row) const
    {
        const test::SqliteFile db(copy_.File(t.file), SQLITE_OPEN_READONLY);
        const auto rows = db.Rows("SELECT " + Quoted(column) + " FROM " + Quoted(t.name) + " WHERE rowid = " + std::to_string(row));
        return rows.empty() ? "" : rows.front().front();
    }

    // Damages the table as told, runs the unit of each of the families on
    // that one damaged copy and puts the file back; `damagedText`, when
    // given, receives the damaged field's text.
    std::vector<RunSeen> RunDamaged(const std::vector<std::size_t>& families, const FileTable& t, const TableDamage& d,
                                    std::string& error, std::string* damagedText = nullptr)
    {
        if (d.sql.empty()) {
            const std::size_t page = copy_.PageSize(t.file);
            copy_.Overwrite(t.file, static_cast<std::size_t>(t.rootPage) * page - 64, std::string(64, '\xFF'));
        }
        else {
            error = copy_.Damage(t.file, d.sql);
        }
        if (damagedText) *damagedText = FieldText(t, d.column, *d.row);
        std::vector<RunSeen> seen;
        for (std::size_t family : families) seen.push_back(test::RunFamilyUnit(FamilyUnits()[family], copy_.path()));
        copy_.Restore(t.file);
        return seen;
    }

private:
    template <typename Match> bool Reads(std::size_t family, Match match) const
    {
        for (const auto& [file, table, column] : read_[family])
            if (match(file, table, column)) return true;
        return false;
    }

    bool ChangesWhatIsShown(std::size_t family, const FileTable& t, const std::vector<std::int64_t>& rows)
    {
        std::string set;
        for (const std::string& c : t.columns)
            set += (set.empty() ? "" : ", ") + Quoted(c) + " = CASE WHEN typeof(" + Quoted(c) + ") = 'real' THEN " + Quoted(c) +
                   " * 1.0001 ELSE " + Quoted(c) + " END";
        std::string ids;
        for (std::int64_t r : rows) ids += (ids.empty() ? "" : ", ") + std::to_string(r);
        copy_.Damage(t.file, "UPDATE " + Quoted(t.name) + " SET " + set + " WHERE rowid IN (" + ids + ");");
        const RunSeen seen = test::RunFamilyUnit(FamilyUnits()[family], copy_.path());
        copy_.Restore(t.file);
        if (!seen.success) return false;
        const RunSeen& before = undamaged_[family];
        if (seen.shown.size() != before.shown.size()) return true;
        for (std::size_t i = 0; i < seen.shown.size(); ++i)
            if (seen.shown[i].text != before.shown[i].text) return true;
        return false;
    }

    test::CatalogueCopy copy_;
    std::vector<RunSeen> undamaged_;
    std::vector<test::FieldSet> read_;
};

Sweep& TheSweep()
{
    static Sweep sweep;
    return sweep;
}

// Every family's unit runs on the undamaged copy with success, with no
// message and no NaN, infinity or absurd number shown.
TEST(CatalogueSchemaSweep, EveryFamilyRunsOnTheUndamagedCatalogue)
{
    for (std::size_t f = 0; f < FamilyUnits().size(); ++f) {
        const RunSeen& seen = TheSweep().Undamaged(f);
        SCOPED_TRACE(FamilyUnits()[f].name);
        EXPECT_TRUE(seen.success);
        EXPECT_TRUE(seen.messages.empty()) << seen.messages.front();
        for (const ShownValue& v : seen.shown) EXPECT_FALSE(test::ShowsNonsense(v.text) || test::Absurd(v.text)) << v.name << " " << v.text;
    }
}

// Every built catalogue file is in the sweep, and some family reads each.
TEST(CatalogueSchemaSweep, EveryCatalogueFileIsSwept)
{
    std::set<std::string> swept, read;
    for (const FileTable& t : BuiltTables()) {
        swept.insert(t.file);
        if (!TheSweep().FamiliesReading(t).empty()) read.insert(t.file);
    }
    EXPECT_EQ(swept.size(), test::CatalogueFilesIn(QO_CATALOGUE_DIR).size());
    EXPECT_EQ(read, swept);
}

class CatalogueTableDamage : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CatalogueTableDamage, IsRefusedByNameOrChangesNothing)
{
    const FileTable& t = BuiltTables()[GetParam()];
    Sweep& sweep = TheSweep();
    const std::vector<std::size_t> families = sweep.FamiliesReading(t);
    ASSERT_FALSE(families.empty()) << t.file << " is read by no family";
    // A column's damage runs on the families that read the column, or on
    // the first family that reads the table when none does.
    const auto runsOn = [&](std::size_t family, const std::string& column) {
        if (column.empty() || sweep.ReadsColumn(family, t, column)) return true;
        for (std::size_t f : families)
            if (sweep.ReadsColumn(f, t, column)) return false;
        return family == families.front();
    };
    // Each damage is made once, and every family that takes it runs on
    // that damaged copy: the families that read one row damage it alike.
    struct SharedDamage {
        TableDamage damage;
        std::vector<std::size_t> families;
    };
    std::vector<SharedDamage> damages;
    for (std::size_t family : families) {
        const std::optional<std::int64_t> row = sweep.RowRead(family, t);
        for (TableDamage& d : DamagesOf(t, row)) {
            if (!runsOn(family, d.column)) continue;
            const auto same = std::find_if(damages.begin(), damages.end(), [&d](const SharedDamage& s) {
                return s.damage.sql == d.sql && s.damage.what == d.what;
            });
            if (same != damages.end()) same->families.push_back(family);
            else damages.push_back({std::move(d), {family}});
        }
    }
    for (const auto& [d, runs] : damages) {
        const test::Watchdog watchdog(t.file + " " + Quoted(t.name) + " " + d.what,
                                      std::chrono::seconds(30 * static_cast<long>(runs.size())));
        std::string error;
        std::optional<ReviewedChange> change;
        if (const ColumnsThatMayChange* reviewed = d.value ? ReviewedColumn(t, d.column) : nullptr)
            change.emplace(ReviewedChange{reviewed->shownAsItStands, sweep.FieldText(t, d.column, *d.row), {},
                                          NamesDropRows(t, d.column)});
        const std::vector<RunSeen> seen = sweep.RunDamaged(runs, t, d, error, change ? &change->after : nullptr);
        ASSERT_EQ(error, "") << d.sql;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const std::size_t family = runs[k];
            const std::optional<Finding> finding =
                seen[k].success ? test::JudgeSuccess(seen[k], sweep.Undamaged(family), change)
                                : test::JudgeRefusal(seen[k], sweep.Undamaged(family), t.file, t.name, change);
            if (finding)
                ADD_FAILURE() << "[" << finding->kind << "] " << t.file << " " << Quoted(t.name) << " " << d.what << " — "
                              << FamilyUnits()[family].name << ": " << finding->detail;
        }
    }
}

std::string TableCaseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const FileTable& t = BuiltTables()[info.param];
    std::string name = t.file.substr(0, t.file.find('.')) + "_";
    bool plain = true;
    for (unsigned char ch : t.name) plain = plain && (std::isalnum(ch) != 0) && ch < 128;
    return name + (plain ? t.name : "table" + std::to_string(info.param));
}

INSTANTIATE_TEST_SUITE_P(BuiltCatalogue, CatalogueTableDamage, ::testing::Range<std::size_t>(0, BuiltTables().size()),
                         TableCaseName);

} // namespace
} // namespace qo
