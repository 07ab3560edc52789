#pragma once
// The main window's commands whose windows or calculations are not part of
// the program yet. The menu and the toolbar show them disabled, whatever the
// model says of them, and the window runs none of them.
#include <string>
#include <vector>

#include "model/Model.h"

namespace qo {

// The commands (menu names) still to come for the unit in hand: the
// duct lines' element calculation.
std::vector<std::string> CommandsToCome(const Model& m);

bool IsCommandToCome(const std::string& command, const Model& m);

} // namespace qo
