#pragma once
// Whether a catalogue file holds what the program reads, checked whole: the
// file itself (SQLite's integrity check), its schema (every listed table,
// every listed column with a type that holds its values), its keys and its
// values (platform/CatalogueBounds.h). A file is checked when it is first
// asked about and again only when it changes, so that a run pays nothing
// for the check.
#include <string>

#include "platform/CatalogueContents.h"

namespace qo {

enum class CatalogueState {
    Whole,
    Missing,    // no file under the name
    Refused,    // the system refuses to open it for reading (no permission, a link loop)
    InUse,      // another program holds a lock that keeps it from being read
    Unreadable, // no database, or one whose pages are damaged
    Damaged,    // a table, row and field hold what the program cannot use
};

struct CatalogueVerdict {
    CatalogueState state = CatalogueState::Whole;
    // Where a Damaged file fails; the table whose pages are damaged in an
    // Unreadable one ("" when the file's own are).
    CataloguePlace fault;
    // Why the system refuses a Refused file, in its words ("Permission denied").
    std::string reason = {};
    bool Whole() const { return state == CatalogueState::Whole; }
    // The file is there and holds damage (not merely missing or held): what
    // was read of it is not to be shown.
    bool HoldsDamage() const { return state == CatalogueState::Damaged || state == CatalogueState::Unreadable; }
};

// The verdict on catalogue database `name` ("Qo", "VOV", ...) in folder
// appPath. A verdict is kept per path with the file's size, modification
// and status change times and SQLite's file change counter, and those of
// the other files of the folder its check reads (whose tables name keys it
// holds, FilesNamingKeysOf; each read only when whole by its own verdict),
// and is given again while all of them stay and the file can be read (no
// other program holds it locked); a file that is missing or in use is asked
// about anew.
CatalogueVerdict CheckedCatalogue(const std::string& appPath, const std::string& name);

} // namespace qo
