#pragma once
// The main window's commands whose windows or calculations are not part of
// the program yet. The menu and the toolbar show them disabled, whatever the
// model says of them, and the window runs none of them.
#include <string>
#include <vector>

namespace qo {

// The commands (menu names) still to come.
const std::vector<std::string>& CommandsToCome();

bool IsCommandToCome(const std::string& command);

} // namespace qo
