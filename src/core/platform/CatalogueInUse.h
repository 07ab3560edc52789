#pragma once
// Whether a catalogue database file that does not open is held by another
// program: one that writes to it locks it whole, and it cannot be read until
// that program lets it go.
#include <string>

namespace qo {

// True when catalogue database `name` ("Qo", "VIR", ...) in folder appPath
// cannot be read now because another program holds it locked; false when it
// reads, or fails for another reason (missing, unreadable, not a database).
bool CatalogueInUse(const std::string& appPath, const std::string& name);

} // namespace qo
