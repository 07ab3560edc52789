// The check of a catalogue file as SQLite sees it (integrity, schema), then
// its contents through the catalogue interface, and the verdicts kept per
// file.
#include "platform/CatalogueVerdict.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueInUse.h"
#include "platform/FileStamp.h"

namespace qo {

namespace {

// A database handle opened read-only, closed with the check.
class Connection {
public:
    explicit Connection(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) rc_ = sqlite3_errcode(db_);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs sql with the text `bound` as its parameter 1 (when given), calling
    // onRow for each row; false (and the failure kept) when it fails.
    template <typename OnRow> bool Each(const char* sql, const std::string* bound, OnRow onRow)
    {
        if (rc_ != SQLITE_OK) return false;
        sqlite3_stmt* st = nullptr;
        rc_ = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (rc_ == SQLITE_OK && bound) sqlite3_bind_text(st, 1, bound->c_str(), -1, SQLITE_TRANSIENT);
        while (rc_ == SQLITE_OK && (rc_ = sqlite3_step(st)) == SQLITE_ROW) {
            onRow(st);
            rc_ = SQLITE_OK;
        }
        sqlite3_finalize(st);
        if (rc_ == SQLITE_DONE) rc_ = SQLITE_OK;
        return rc_ == SQLITE_OK;
    }
    // The state of a failed file: locked by another program, or no database.
    CatalogueState Failure() const
    {
        const int primary = rc_ & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? CatalogueState::InUse : CatalogueState::Unreadable;
    }

private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* st, int c)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return text ? text : "";
}

// SQLite's own check of every page and index of the file, or of table
// `table` alone (quoted as an identifier, so that a name read from the file
// cannot change the statement): "ok", or the first problem.
bool PagesWhole(Connection& db, const std::string& table = "")
{
    std::string sql = "PRAGMA integrity_check(1)";
    if (!table.empty()) {
        sql = "PRAGMA integrity_check(\"";
        for (char c : table) sql += c == '"' ? std::string("\"\"") : std::string(1, c);
        sql += "\")";
    }
    std::string result;
    return db.Each(sql.c_str(), nullptr, [&](sqlite3_stmt* st) { result = ColumnText(st, 0); }) && result == "ok";
}

// The verdict on a file whose pages SQLite finds damaged: the first table
// whose own pages are, or the file as a whole when none can be told (its
// schema is damaged, or it is no database).
CatalogueVerdict DamagedPages(Connection& db)
{
    std::vector<std::string> tables;
    if (db.Each("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rootpage", nullptr,
                [&](sqlite3_stmt* st) { tables.push_back(ColumnText(st, 0)); }))
        for (const std::string& table : tables)
            if (!PagesWhole(db, table)) return {CatalogueState::Unreadable, {table}};
    return {db.Failure(), {}};
}

// True when a column declared with `type` keeps the values of `bound` as
// they were written: a number column has the numeric affinity of INTEGER,
// REAL or NUMERIC (a TEXT or BLOB column keeps a number written as text as
// text); a text column may be of any type.
bool TypeHolds(const std::string& declared, ValueBound bound)
{
    if (bound == ValueBound::Text || bound == ValueBound::RoundName || bound == ValueBound::NumberText) return true;
    std::string type;
    for (char c : declared) type += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto has = [&type](const char* part) { return type.find(part) != std::string::npos; };
    if (has("INT")) return true;
    if (has("CHAR") || has("CLOB") || has("TEXT") || has("BLOB") || type.empty()) return false;
    return true; // REAL, FLOA, DOUB and everything else: numeric
}

// The first column a table lacks when it holds fewer than `wanted`: the
// catalogue names its fields by their ordinals ("f0", "f1", ...), as the
// messages do, so the first field whose name is not its ordinal's is the one
// taken out, and when all are, the one after the last.
int FirstLackingColumn(const std::vector<std::string>& names)
{
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] != "f" + std::to_string(k)) return static_cast<int>(k);
    return static_cast<int>(names.size());
}

// The first listed table, or column of a listed table, that the file lacks
// (or holds as a view) or declares with a type that does not keep its
// values; the file's state
// when its schema cannot be read.
std::optional<CatalogueVerdict> SchemaFault(Connection& db, const std::string& file)
{
    for (const TableBounds& t : CatalogueTableBounds()) {
        if (file != t.file) continue;
        const std::string table = t.table;
        // A view of the name reads as a table, but is none: the catalogue's
        // rows are in no table of the name.
        std::string kind;
        if (!db.Each("SELECT type FROM sqlite_master WHERE name = ?1", &table, [&](sqlite3_stmt* st) { kind = ColumnText(st, 0); }))
            return CatalogueVerdict{db.Failure(), {}};
        if (!kind.empty() && kind != "table") return CatalogueVerdict{CatalogueState::Damaged, {table}};
        std::vector<std::string> names, types;
        if (!db.Each("SELECT name, type FROM pragma_table_info(?1)", &table, [&](sqlite3_stmt* st) {
                names.push_back(ColumnText(st, 0));
                types.push_back(ColumnText(st, 1));
            }))
            return CatalogueVerdict{db.Failure(), {}};
        if (types.empty()) return CatalogueVerdict{CatalogueState::Damaged, {table}};
        for (const BoundColumn& c : t.columns)
            if (c.column >= static_cast<int>(types.size()))
                return CatalogueVerdict{CatalogueState::Damaged, {table, 0, FirstLackingColumn(names)}};
        for (const BoundColumn& c : t.columns)
            if (!TypeHolds(types[static_cast<std::size_t>(c.column)], c.bound))
                return CatalogueVerdict{CatalogueState::Damaged, {table, 0, c.column}};
    }
    return std::nullopt;
}

// True when the file holds no table at all (an empty file reads as an
// empty database).
bool HoldsNoTable(Connection& db)
{
    int tables = 0;
    return db.Each("SELECT count(*) FROM sqlite_master", nullptr, [&](sqlite3_stmt* st) { tables = sqlite3_column_int(st, 0); })
        && tables == 0;
}

// The name of catalogue file `file` ("Qo.db"): "Qo".
std::string CatalogueName(const std::string& file)
{
    const std::string ending = ".db";
    const bool ends = file.size() > ending.size() && file.compare(file.size() - ending.size(), ending.size(), ending) == 0;
    return ends ? file.substr(0, file.size() - ending.size()) : file;
}

// The stamps of the other files that the check of a file reads
// (FilesNamingKeysOf), in their order; none for one that is not there.
using OtherStamps = std::vector<std::optional<FileStamp>>;

OtherStamps StampsOf(const std::string& appPath, const std::vector<std::string>& files)
{
    OtherStamps stamps;
    for (const std::string& file : files) stamps.push_back(StampOf(CatalogueFilePath(appPath, CatalogueName(file))));
    return stamps;
}

// The other catalogue file `file` ("Qo.db") in folder appPath as the check
// reads it: none unless it is whole by its own check, which names what
// keeps it from being used (a file damaged there names no lack here).
std::shared_ptr<Database> OtherFile(const std::string& appPath, const std::string& file)
{
    const std::string name = CatalogueName(file);
    return CheckedCatalogue(appPath, name).Whole() ? OpenCatalogue(appPath, name) : nullptr;
}

CatalogueVerdict CheckFile(const std::string& appPath, const std::string& path, const std::string& file)
{
    {
        Connection db(path);
        if (!PagesWhole(db)) return DamagedPages(db);
        if (HoldsNoTable(db)) return {CatalogueState::Unreadable, {}};
        if (auto fault = SchemaFault(db, file)) return *fault;
    }
    const auto opened = OpenDatabase(path);
    if (!opened) return {CatalogueState::Unreadable, {}};
    const auto openOther = [&appPath](const std::string& other) { return OtherFile(appPath, other); };
    if (auto fault = FirstDamage(*opened, file, openOther)) return {CatalogueState::Damaged, *fault};
    return {};
}

// A verdict with the stamps of the file and of the other files its check
// read: it holds while all of them stay.
struct KeptVerdict {
    FileStamp stamp;
    OtherStamps others;
    CatalogueVerdict verdict;
};

std::mutex keptMutex;
std::map<std::string, KeptVerdict> kept;

// The verdict kept for the file at `path` when it was checked with `stamp`
// and the other files it read with `others`.
std::optional<CatalogueVerdict> KeptFor(const std::string& path, const FileStamp& stamp, const OtherStamps& others)
{
    const std::lock_guard lock(keptMutex);
    const auto at = kept.find(path);
    if (at == kept.end() || !(at->second.stamp == stamp) || at->second.others != others) return std::nullopt;
    return at->second.verdict;
}

// True when another program holds one of `files` ("Qo.db") locked, so that
// a check reading it would not have read it.
bool AnyInUse(const std::string& appPath, const std::vector<std::string>& files)
{
    return std::any_of(files.begin(), files.end(), [&appPath](const std::string& file) { return CatalogueInUse(appPath, CatalogueName(file)); });
}

} // namespace

CatalogueVerdict CheckedCatalogue(const std::string& appPath, const std::string& name)
{
    const std::string path = CatalogueFilePath(appPath, name);
    const auto now = StampOf(path);
    if (!now) {
        std::string reason = OpenRefusalReason(path);
        if (reason.empty()) return {CatalogueState::Missing, {}};
        return {CatalogueState::Refused, {}, std::move(reason)};
    }
    // A pipe, a device or a folder under a catalogue's name holds no database.
    if (!IsRegularFile(path)) return {CatalogueState::Unreadable, {}};
    if (CatalogueInUse(appPath, name)) return {CatalogueState::InUse, {}};
    const std::string file = name + ".db";
    const std::vector<std::string> otherFiles = FilesNamingKeysOf(file);
    const OtherStamps others = StampsOf(appPath, otherFiles);
    if (const auto known = KeptFor(path, *now, others)) return *known;
    const bool othersHeld = AnyInUse(appPath, otherFiles);
    const CatalogueVerdict verdict = CheckFile(appPath, path, file);
    // A lock passes: the file is asked about again, and so it is when a
    // file its check read was locked. A file that changed while it was
    // checked is checked again when next asked.
    if (verdict.state != CatalogueState::InUse && !othersHeld && StampOf(path) == now && StampsOf(appPath, otherFiles) == others) {
        const std::lock_guard lock(keptMutex);
        kept[path] = {*now, others, verdict};
    }
    return verdict;
}

} // namespace qo
