#pragma once
// The unit name a project file keeps and the status an opened unit shows.
#include <string>

namespace qo {

// The status bar's first panel after an open: "Открыта установка: " and the
// unit's name.
std::string OpenedUnitStatus(const std::string& unitName);

// The unit's name in a status text: the text without the words an opened
// unit's status begins with. A unit saved again before anything renamed it
// keeps its own name, not the open's words, which its next open would show
// twice.
std::string UnitNameInStatus(const std::string& status);

} // namespace qo
