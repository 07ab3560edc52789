#include "platform/CatalogueInUse.h"

#include <sqlite3.h>

#include "platform/AtomicFile.h"
#include "platform/CatalogueFiles.h"

namespace qo {

bool CatalogueInUse(const std::string& appPath, const std::string& name)
{
    const std::string path = CatalogueFilePath(appPath, name);
    // A pipe or a device is no file another program holds; opening it could wait for ever.
    if (!IsRegularFile(path)) return false;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Opening reads nothing; reading the schema version from the header (and
    // no more) needs the file's shared lock, which a writer's lock refuses at
    // once (no wait is set).
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

} // namespace qo
