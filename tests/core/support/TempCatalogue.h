#pragma once
// A folder of small catalogue databases built from SQL text for one test,
// removed when the test ends.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/CatalogueFiles.h"

namespace qo::test {

class TempCatalogue {
public:
    TempCatalogue()
    {
        const auto base = std::filesystem::temp_directory_path();
        for (int n = 0;; ++n) {
            dir_ = base / ("qo_catalogue_" + std::to_string(::getpid()) + "_" + std::to_string(n));
            if (std::filesystem::create_directory(dir_)) break;
        }
    }
    ~TempCatalogue() { std::filesystem::remove_all(dir_); }
    TempCatalogue(const TempCatalogue&) = delete;
    TempCatalogue& operator=(const TempCatalogue&) = delete;

    std::string path() const { return dir_.string(); }

    // Creates (or extends) database `name` by running sql on it.
    void Build(const std::string& name, const std::string& sql) const
    {
        sqlite3* db = nullptr;
        const std::string file = CatalogueFilePath(path(), name);
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + file);
        char* error = nullptr;
        // A test's files need not outlast a crash of the machine: no waits for the disk.
        const std::string unsynced = "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; " + sql;
        const int rc = sqlite3_exec(db, unsynced.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        if (rc != SQLITE_OK) throw std::runtime_error(file + ": " + message);
    }

    // Copies database `name` from the built sample catalogue.
    void CopySample(const std::string& name) const
    {
        std::filesystem::copy_file(CatalogueFilePath(QO_CATALOGUE_DIR, name), CatalogueFilePath(path(), name),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Writes a file that is not a database under the name of database `name`.
    void WriteBroken(const std::string& name) const
    {
        std::FILE* f = std::fopen(CatalogueFilePath(path(), name).c_str(), "wb");
        std::fputs("this is not a catalogue database, only some text to fill a page", f);
        std::fclose(f);
    }

    // Puts a named pipe nobody writes to under the name of database `name`:
    // a reader that opens it as a file waits for ever.
    void MakePipe(const std::string& name) const
    {
        const std::string file = CatalogueFilePath(path(), name);
        if (::mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe " + file);
    }

private:
    std::filesystem::path dir_;
};

} // namespace qo::test
