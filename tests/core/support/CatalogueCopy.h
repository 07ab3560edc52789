#pragma once
// A private copy of the built catalogue folder for one test program, whose
// files a test damages in place and puts back byte for byte; and what a
// catalogue file says of itself: its tables (sqlite_master), their columns
// (pragma table_info), rows and root pages.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/TempFolder.h"
#include "platform/CatalogueVerdict.h"

namespace qo::test {

struct FileTable {
    std::string file; // "Qo.db"
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::int64_t> rowids; // in the order SQLite keeps the rows
    int rootPage = 0;
};

// An open SQLite connection to one file, closed at the end of its scope.
class SqliteFile {
public:
    explicit SqliteFile(const std::string& path, int flags = SQLITE_OPEN_READWRITE)
    {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~SqliteFile() { sqlite3_close(db_); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // Runs sql; the error message, "" when it ran.
    std::string Exec(const std::string& sql) const
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        std::string message = rc == SQLITE_OK ? "" : error ? error : "error " + std::to_string(rc);
        sqlite3_free(error);
        return message;
    }

    // The text of every column of every row of a query.
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                row.emplace_back(text ? text : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

// SQL's quoted form of a table or column name.
inline std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The tables of catalogue file `path` as the file itself lists them.
inline std::vector<FileTable> TablesOf(const std::string& path)
{
    const SqliteFile db(path, SQLITE_OPEN_READONLY);
    std::vector<FileTable> tables;
    for (const auto& row : db.Rows("SELECT name, rootpage FROM sqlite_master WHERE type = 'table' ORDER BY rowid")) {
        FileTable t;
        t.file = std::filesystem::path(path).filename().string();
        t.name = row[0];
        t.rootPage = std::stoi(row[1]);
        for (const auto& column : db.Rows("SELECT name FROM pragma_table_info('" + t.name + "')"))
            t.columns.push_back(column[0]);
        for (const auto& id : db.Rows("SELECT rowid FROM " + Quoted(t.name))) t.rowids.push_back(std::stoll(id[0]));
        tables.push_back(std::move(t));
    }
    return tables;
}

// The catalogue files (*.db) of folder `dir`, by name.
inline std::vector<std::string> CatalogueFilesIn(const std::string& dir)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".db") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Every catalogue file of the sample folder, copied into a folder of its
// own. A case damages a file in place and Restore puts its original bytes
// back, with a modification time of its own, so that no cache keyed by
// time takes one state of the file for another.
class CatalogueCopy {
public:
    explicit CatalogueCopy(const std::string& sample)
    {
        for (const std::string& file : CatalogueFilesIn(sample)) {
            std::ifstream in(sample + "/" + file, std::ios::binary);
            original_[file] = std::string(std::istreambuf_iterator<char>(in), {});
            Restore(file);
        }
    }

    std::string path() const { return folder_.path(); }
    std::string File(const std::string& file) const { return folder_.File(file); }

    // Runs sql on the copy of `file`; the error message, "" when it ran.
    std::string Damage(const std::string& file, const std::string& sql)
    {
        std::string error;
        {
            const SqliteFile db(File(file));
            error = db.Exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; " + sql);
        }
        Touch(file);
        return error;
    }

    // Overwrites `bytes.size()` bytes of the copy of `file` at `offset`.
    void Overwrite(const std::string& file, std::size_t offset, const std::string& bytes)
    {
        {
            std::fstream out(File(file), std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(offset));
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        Touch(file);
    }

    // The page size of the file, from its header.
    std::size_t PageSize(const std::string& file) const
    {
        const std::string& b = original_.at(file);
        const std::size_t size = (static_cast<unsigned char>(b[16]) << 8) | static_cast<unsigned char>(b[17]);
        return size == 1 ? 65536 : size;
    }

    // Asks the program's verdict on every file of the copy, as the first
    // runs on it do: a verdict is kept while the files its check read stay
    // as they are, so that a run after this reads only what its family reads.
    void CheckEveryFile() const
    {
        for (const auto& [file, bytes] : original_) CheckedCatalogue(path(), file.substr(0, file.find('.')));
    }

    void Restore(const std::string& file)
    {
        {
            std::ofstream out(File(file), std::ios::binary | std::ios::trunc);
            out << original_.at(file);
        }
        Touch(file);
    }

private:
    void Touch(const std::string& file)
    {
        using namespace std::chrono_literals;
        std::filesystem::last_write_time(File(file), std::filesystem::file_time_type::clock::now() + 1s * ++touches_);
    }

    TempFolder folder_;
    std::map<std::string, std::string> original_;
    int touches_ = 0;
};

} // namespace qo::test
