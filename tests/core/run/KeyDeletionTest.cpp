// Every key of every table of the built catalogue deleted whole: for each
// table the files list (sqlite_master), each of its columns that holds keys
// (pragma table_info: a whole number or a text, the row number f0 aside)
// and each value the column holds, every row holding that value deleted.
// The catalogue check refuses the file, naming the table (as the table at
// fault or as the one the fault does not agree with); or the deletion left
// every row a reader needs, and the units of the families that read the
// table run as on the whole catalogue (core/run/DamagedRunVerdict.h), or,
// in a table a whole catalogue may hold with fewer rows (kOffersTakenAway),
// run right with what the catalogue still offers. Checking a file costs
// little and a run much: every deletion is checked, and only those the
// check accepts are run.
// A key no sample unit reads the runs cannot tell gone; the check's verdict
// on such deletions is pinned in core/platform/CatalogueDamagePlaceTest.cpp
// (KeysNoSampleUnitReads).
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/run/DamagedRunVerdict.h"
#include "core/run/FamilyRuns.h"
#include "core/support/CatalogueCopy.h"
#include "core/support/Watchdog.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

using test::FamilyUnits;
using test::FileTable;
using test::Quoted;
using test::RunSeen;

// A table of a built catalogue file, its key columns and the values each holds.
struct KeyedTable {
    FileTable table;
    std::vector<std::string> keyColumns;
};

// The columns of `t` that hold keys, as the file declares their types.
std::vector<std::string> KeyColumns(const std::string& path, const FileTable& t)
{
    const test::SqliteFile db(path, SQLITE_OPEN_READONLY);
    std::vector<std::string> keys;
    for (const auto& column : db.Rows("SELECT name, upper(type) FROM pragma_table_info('" + t.name + "')"))
        if (column[0] != "f0" && (column[1] == "INTEGER" || column[1] == "TEXT")) keys.push_back(column[0]);
    return keys;
}

const std::vector<KeyedTable>& KeyedTables()
{
    static const std::vector<KeyedTable> tables = [] {
        std::vector<KeyedTable> all;
        for (const std::string& file : test::CatalogueFilesIn(QO_CATALOGUE_DIR)) {
            const std::string path = std::string(QO_CATALOGUE_DIR) + "/" + file;
            for (FileTable& t : test::TablesOf(path)) {
                std::vector<std::string> keys = KeyColumns(path, t);
                all.push_back({std::move(t), std::move(keys)});
            }
        }
        return all;
    }();
    return tables;
}

// One deletion: the rows of the table whose column holds the value (as SQL).
struct KeyDeletion {
    std::string column;
    std::string value; // an SQL literal
    std::string Where() const { return " WHERE " + Quoted(column) + (value == "NULL" ? " IS NULL" : " = " + value); }
    std::string Sql(const FileTable& t) const { return "DELETE FROM " + Quoted(t.name) + Where() + ";"; }
};

// Every key of every key column of the table, each deletion once for the
// rows it deletes (a designation and its edition's designation delete the
// same row).
std::vector<KeyDeletion> DeletionsOf(const KeyedTable& k)
{
    const test::SqliteFile db(std::string(QO_CATALOGUE_DIR) + "/" + k.table.file, SQLITE_OPEN_READONLY);
    std::vector<KeyDeletion> deletions;
    std::set<std::string> rowSets;
    for (const std::string& column : k.keyColumns)
        for (const auto& v : db.Rows("SELECT DISTINCT quote(" + Quoted(column) + ") FROM " + Quoted(k.table.name))) {
            const KeyDeletion deletion{column, v[0]};
            const auto rows = db.Rows("SELECT group_concat(rowid) FROM " + Quoted(k.table.name) + deletion.Where());
            if (rowSets.insert(rows.front().front()).second) deletions.push_back(deletion);
        }
    return deletions;
}

// The tables a whole catalogue may hold with fewer rows, and what the user
// then sees: a deletion the check accepts there takes an offer away, and
// the run, which may then show other results (never a NaN, an infinity, a
// negative or a result emptied or zeroed), is right; the values `offers`
// names list what the catalogue offers, and may lose what it no longer does.
struct OfferTakenAway {
    const char* file;
    const char* table;
    const char* reason;
    bool (*offers)(const std::string& shown);
    const char* family = nullptr; // the unit whose run it is, by the start of its name; nullptr: every unit's
};

bool NoneOf(const std::string&) { return false; }
bool VariantListShown(const std::string& shown) { return shown.rfind("List2[", 0) == 0 || shown.rfind("ListFan[", 0) == 0; }
// The sound levels of a fan, which its series may keep none of ("нет
// данных"), and the sound columns of the compact variant tables.
bool FanSound(const std::string& shown)
{
    for (const char* name : {"FanNo", "inlet[", "outlet[", "surroundings[", "Snd", "MSFlexGrid3_"})
        if (shown.rfind(name, 0) == 0) return true;
    return false;
}

constexpr OfferTakenAway kOffersTakenAway[] = {
    {"COQ.db", "COQ", "the series' last models gone: it offers fewer", VariantListShown},
    {"QJDY.db", "DY", "the series' last models gone: it offers fewer", VariantListShown},
    {"Qo.db", "Acoustics2", "a spectrum kept at fewer speeds, read between those it keeps", NoneOf},
    {"Qo.db", "Acoustics", "a compact fan's speed bands gone: the fan has no sound data", FanSound, "compact unit"},
    {"VIR.db", "Acoustic", "the last fan's sound rows gone: the fan has no sound data", FanSound},
    {"VOV.db", "Acoustic", "the last fan's sound rows gone: the fan has no sound data", FanSound},
};

const OfferTakenAway* TakesAnOffer(const FileTable& t, const std::string& unit)
{
    for (const OfferTakenAway& o : kOffersTakenAway)
        if (t.file == o.file && t.name == o.table && (!o.family || unit.rfind(o.family, 0) == 0)) return &o;
    return nullptr;
}

// What a run shows but the values that list the offers.
RunSeen WithoutOffers(RunSeen seen, const OfferTakenAway* offer)
{
    if (offer) std::erase_if(seen.shown, [offer](const test::ShownValue& v) { return offer->offers(v.name); });
    return seen;
}

// The private catalogue of the test program and the undamaged run of every
// family's unit on it, with the tables each reads.
class Deletions {
public:
    Deletions() : copy_(QO_CATALOGUE_DIR)
    {
        copy_.CheckEveryFile();
        for (const test::FamilyUnit& unit : FamilyUnits()) {
            test::FieldsRead read;
            undamaged_.push_back(test::RunFamilyUnit(unit, copy_.path(), &read));
            std::set<std::string> tables;
            for (const auto& [file, table, column] : read.fields) tables.insert(file + "/" + table);
            read_.push_back(std::move(tables));
        }
    }

    test::CatalogueCopy& Copy() { return copy_; }
    const RunSeen& Undamaged(std::size_t family) const { return undamaged_[family]; }
    bool Reads(std::size_t family, const FileTable& t) const { return read_[family].contains(t.file + "/" + t.name); }

private:
    test::CatalogueCopy copy_;
    std::vector<RunSeen> undamaged_;
    std::vector<std::set<std::string>> read_;
};

Deletions& TheDeletions()
{
    static Deletions deletions;
    return deletions;
}

std::string DatabaseName(const std::string& file) { return file.substr(0, file.find('.')); }

class KeyDeleted : public ::testing::TestWithParam<std::size_t> {};

TEST_P(KeyDeleted, IsRefusedNamingTheTableOrChangesNothing)
{
    const KeyedTable& k = KeyedTables()[GetParam()];
    const FileTable& t = k.table;
    Deletions& d = TheDeletions();
    for (const KeyDeletion& deletion : DeletionsOf(k)) {
        const std::string sql = deletion.Sql(t);
        const test::Watchdog watchdog(t.file + " " + sql, std::chrono::seconds(30));
        ASSERT_EQ(d.Copy().Damage(t.file, sql), "") << sql;
        const CatalogueVerdict verdict = CheckedCatalogue(d.Copy().path(), DatabaseName(t.file));
        if (!verdict.Whole()) {
            EXPECT_EQ(verdict.state, CatalogueState::Damaged) << sql;
            EXPECT_TRUE(verdict.fault.table == t.name || verdict.fault.other == t.name)
                << t.file << " " << sql << " refused at table " << Quoted(verdict.fault.table) << " against "
                << Quoted(verdict.fault.other);
            d.Copy().Restore(t.file);
            continue;
        }
        for (std::size_t family = 0; family < FamilyUnits().size(); ++family) {
            if (!d.Reads(family, t)) continue;
            const OfferTakenAway* offer = TakesAnOffer(t, FamilyUnits()[family].name);
            const std::optional<test::ReviewedChange> change =
                offer ? std::optional<test::ReviewedChange>(test::ReviewedChange{false, {}, {}}) : std::nullopt;
            const RunSeen seen = WithoutOffers(test::RunFamilyUnit(FamilyUnits()[family], d.Copy().path()), offer);
            const RunSeen undamaged = WithoutOffers(d.Undamaged(family), offer);
            const std::optional<test::Finding> finding =
                seen.success ? test::JudgeSuccess(seen, undamaged, change)
                             : test::JudgeRefusal(seen, undamaged, t.file, t.name, std::nullopt);
            if (finding)
                ADD_FAILURE() << "[" << finding->kind << "] " << t.file << " " << sql << " accepted by the check — "
                              << FamilyUnits()[family].name << ": " << finding->detail;
        }
        d.Copy().Restore(t.file);
    }
}

std::string KeyedTableName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const FileTable& t = KeyedTables()[info.param].table;
    bool plain = true;
    for (unsigned char ch : t.name) plain = plain && (std::isalnum(ch) != 0) && ch < 128;
    return DatabaseName(t.file) + "_" + (plain ? t.name : "table" + std::to_string(info.param));
}

INSTANTIATE_TEST_SUITE_P(BuiltCatalogue, KeyDeleted, ::testing::Range<std::size_t>(0, KeyedTables().size()), KeyedTableName);

} // namespace
} // namespace qo

