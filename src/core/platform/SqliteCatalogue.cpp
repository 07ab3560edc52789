// The catalogue databases as SQLite files. A table is read whole into memory
// when it is opened (catalogue tables are small) in stored row order, so a
// recordset is a plain cursor over rows.
#include "platform/Catalogue.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "numbers/Numbers.h"
#include "platform/AtomicFile.h"
#include "platform/CatalogueFiles.h"
#include "platform/FileStamp.h"
#include "platform/KeptTables.h"
#include "platform/SharedRows.h"

namespace qo {

double Variant::toDouble() const
{
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* s = std::get_if<std::string>(&value_)) return Val(*s);
    return 0;
}

std::string Variant::toText() const
{
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value_)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    return {};
}

namespace {

using Row = TableRows::value_type;

FieldReadRecorder* fieldReadRecorder = nullptr;

// A table whose field reads are told to the recorder.
class RecordedRecordset : public Recordset {
public:
    RecordedRecordset(std::shared_ptr<Recordset> rows, std::string file, std::string table, FieldReadRecorder& recorder)
        : rows_(std::move(rows)), file_(std::move(file)), table_(std::move(table)), recorder_(recorder)
    {
    }
    int RecordCount() const override { return rows_->RecordCount(); }
    void MoveFirst() override { rows_->MoveFirst(); }
    void MoveNext() override { rows_->MoveNext(); }
    void Move(int n) override { rows_->Move(n); }
    bool EOF_() const override { return rows_->EOF_(); }
    const Variant& Field(int i) const override
    {
        recorder_.Read(file_, table_, i);
        return rows_->Field(i);
    }

private:
    std::shared_ptr<Recordset> rows_;
    std::string file_, table_;
    FieldReadRecorder& recorder_;
};

// A recordset over the rows of table `table` of file `file`, told to the
// recorder installed now; nullptr for no rows.
std::shared_ptr<Recordset> Walked(std::shared_ptr<const TableRows> rows, const std::string& file, const std::string& table)
{
    if (rows == nullptr) return nullptr;
    auto tableRows = MakeMemoryRecordset(std::move(rows));
    if (!fieldReadRecorder) return tableRows;
    return std::make_shared<RecordedRecordset>(std::move(tableRows), file, table, *fieldReadRecorder);
}

// SQL's quoted form of a table or column name.
std::string Quoted(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + '"';
}

class SqliteDatabase : public Database {
public:
    SqliteDatabase(sqlite3* db, std::string file) : db_(db), file_(std::move(file)) {}
    ~SqliteDatabase() override { sqlite3_close(db_); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // How a table of the file keeps its rows: none when the file has no
    // table of the name.
    enum class RowKeeping { None, ByRowid, ByPrimaryKey };

    RowKeeping KeepingOf(const std::string& table) const
    {
        sqlite3_stmt* st = nullptr;
        // The pragma's argument lists the one table (by a name of any case)
        // rather than every table of every schema of the connection.
        if (sqlite3_prepare_v2(db_, "SELECT wr FROM pragma_table_list(?1) WHERE schema='main' AND type='table' AND name=?1", -1, &st,
                               nullptr) != SQLITE_OK)
            return RowKeeping::None;
        sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        RowKeeping keeping = RowKeeping::None;
        if (sqlite3_step(st) == SQLITE_ROW) keeping = sqlite3_column_int(st, 0) != 0 ? RowKeeping::ByPrimaryKey : RowKeeping::ByRowid;
        sqlite3_finalize(st);
        return keeping;
    }

    // The columns of a table's primary key, in the key's order, each quoted.
    std::vector<std::string> PrimaryKeyOf(const std::string& table) const
    {
        std::vector<std::string> columns;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk", -1, &st, nullptr) != SQLITE_OK)
            return columns;
        sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            columns.push_back(Quoted(name ? name : ""));
        }
        sqlite3_finalize(st);
        return columns;
    }

    // The rows in the order the file keeps them: by rowid, or, in a table
    // without one, by its primary key; the checks judge the same order that
    // the readers walk.
    std::string OrderOf(const std::string& table, RowKeeping keeping) const
    {
        if (keeping == RowKeeping::ByRowid) return " ORDER BY rowid";
        std::string order;
        for (const std::string& column : PrimaryKeyOf(table)) order += (order.empty() ? " ORDER BY " : ", ") + column;
        return order;
    }

    std::shared_ptr<Recordset> OpenRecordset(const std::string& table) override
    {
        return Walked(ReadRows(table), file_, table);
    }

    // The table's rows; nullptr when the file has no such table or it does
    // not read.
    std::shared_ptr<const TableRows> ReadRows(const std::string& table) const
    {
        const RowKeeping keeping = KeepingOf(table);
        if (keeping == RowKeeping::None) return nullptr;
        // The name is a known table of this file (checked above) and is quoted
        // as an identifier, so it cannot change what the statement does.
        const std::string sql = "SELECT * FROM " + Quoted(table) + OrderOf(table, keeping);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return nullptr;
        auto rows = std::make_shared<TableRows>();
        const int columns = sqlite3_column_count(st);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Row row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c) row.push_back(ReadColumn(st, c));
            rows->push_back(std::move(row));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return nullptr;
        return rows;
    }

private:
    static Variant ReadColumn(sqlite3_stmt* st, int c)
    {
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: return Variant(static_cast<std::int64_t>(sqlite3_column_int64(st, c)));
        case SQLITE_FLOAT: return Variant(sqlite3_column_double(st, c));
        case SQLITE_NULL: return Variant();
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            return Variant(std::string(text ? text : ""));
        }
        }
    }

    sqlite3* db_;
    std::string file_;
};

// The file at path opened read-only; nullptr when it is missing or is not a
// readable database.
std::shared_ptr<SqliteDatabase> OpenSqlite(const std::string& path)
{
    // SQLite opens a pipe as it opens a file, and waits there for a writer.
    if (!IsRegularFile(path)) return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // A file that is not a database opens fine; reading its schema tells.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return std::make_shared<SqliteDatabase>(db, std::filesystem::path(path).filename().string());
}

// The rows of the tables of one file, read while the file had `stamp`.
struct KeptRows {
    std::string path;
    FileStamp stamp;
    std::vector<std::string> tables;
    std::vector<std::shared_ptr<const TableRows>> rows;
};

std::mutex keptRowsMutex;
std::optional<KeptRows> keptRows;

} // namespace

void SetFieldReadRecorder(FieldReadRecorder* recorder) { fieldReadRecorder = recorder; }

std::shared_ptr<Database> OpenDatabase(const std::string& path) { return OpenSqlite(path); }

std::vector<std::shared_ptr<Recordset>> KeptCatalogueTables(const std::string& appPath, const std::string& name,
                                                            const std::vector<std::string>& tables)
{
    const std::string path = CatalogueFilePath(appPath, name);
    const auto before = StampOf(path);
    std::vector<std::shared_ptr<const TableRows>> rows;
    {
        const std::lock_guard lock(keptRowsMutex);
        if (before && keptRows && keptRows->path == path && keptRows->stamp == *before && keptRows->tables == tables) rows = keptRows->rows;
    }
    if (rows.empty()) {
        const auto db = OpenSqlite(path);
        for (const std::string& table : tables) rows.push_back(db ? db->ReadRows(table) : nullptr);
        // A table that did not read may read when asked again (the file was
        // held by another program, or is put right): only whole reads are kept.
        const bool whole = db && std::none_of(rows.begin(), rows.end(), [](const auto& r) { return r == nullptr; });
        if (whole && before && StampOf(path) == before) {
            const std::lock_guard lock(keptRowsMutex);
            keptRows = KeptRows{path, *before, tables, rows};
        }
    }
    std::vector<std::shared_ptr<Recordset>> walked;
    const std::string file = std::filesystem::path(path).filename().string();
    for (std::size_t i = 0; i < tables.size(); ++i) walked.push_back(Walked(rows[i], file, tables[i]));
    return walked;
}

} // namespace qo
