#pragma once
// Another program writing to a catalogue database: a connection of its own
// that holds the file's exclusive lock until the end of its scope. SQLite
// keeps the locks of one process's connections apart as it does those of two
// processes, so a reader of this process finds the file held.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "platform/CatalogueFiles.h"

namespace qo::test {

class CatalogueLock {
public:
    CatalogueLock(const std::string& appPath, const std::string& name)
    {
        const std::string file = CatalogueFilePath(appPath, name);
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            throw std::runtime_error("cannot lock " + file);
        }
    }
    ~CatalogueLock()
    {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

} // namespace qo::test
