#include "platform/CatalogueInUse.h"

#include <sqlite3.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/CatalogueFiles.h"
#include "platform/FileStamp.h"

namespace qo {
namespace {

// A read-only connection to one catalogue file while the file keeps its
// stamp (which names the file itself, its device and number): every verdict
// asks whether its file is held, and opening a connection for each costs
// more than the question. The connection holds no lock between questions.
struct HeldCheck {
    FileStamp stamp;
    sqlite3* db = nullptr;
};

// Only the files asked about last keep their connection.
constexpr std::size_t kHeldChecks = 16;

std::mutex heldChecksMutex;

std::map<std::string, HeldCheck>& HeldChecks()
{
    // Closed when the program ends, so that no connection outlives it.
    static struct Connections {
        std::map<std::string, HeldCheck> byPath;
        ~Connections()
        {
            for (auto& [path, check] : byPath) sqlite3_close(check.db);
        }
    } connections;
    return connections.byPath;
}

// The connection to the file at `path` with `stamp`, opened when none is
// kept for it; nullptr when it does not open.
sqlite3* ConnectionTo(const std::string& path, const std::optional<FileStamp>& stamp)
{
    auto& checks = HeldChecks();
    const auto kept = checks.find(path);
    if (kept != checks.end()) {
        if (stamp && kept->second.stamp == *stamp) return kept->second.db;
        sqlite3_close(kept->second.db);
        checks.erase(kept);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK || !stamp) {
        sqlite3_close(db);
        return nullptr;
    }
    if (checks.size() >= kHeldChecks) {
        sqlite3_close(checks.begin()->second.db);
        checks.erase(checks.begin());
    }
    checks[path] = {*stamp, db};
    return db;
}

} // namespace

bool CatalogueInUse(const std::string& appPath, const std::string& name)
{
    const std::string path = CatalogueFilePath(appPath, name);
    // A pipe or a device is no file another program holds; opening it could wait for ever.
    if (!IsRegularFile(path)) return false;
    const std::lock_guard lock(heldChecksMutex);
    sqlite3* db = ConnectionTo(path, StampOf(path));
    if (!db) return false;
    // Opening reads nothing; reading the schema version from the header (and
    // no more) needs the file's shared lock, which a writer's lock refuses at
    // once (no wait is set).
    const int rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

} // namespace qo
