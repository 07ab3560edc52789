#pragma once
// The main window's commands whose windows or calculations are not part of
// the program yet. The menu and the toolbar show them disabled, whatever the
// model says of them, and the window runs none of them.
#include <cstdint>
#include <string>
#include <vector>

namespace qo {

// The commands (menu names) still to come for the unit family `unitType`.
const std::vector<std::string>& CommandsToCome(std::uint8_t unitType);

bool IsCommandToCome(const std::string& command, std::uint8_t unitType);

} // namespace qo
