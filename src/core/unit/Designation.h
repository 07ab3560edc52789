#pragma once
// The unit designation shown in the main window's status bar.
#include "model/Model.h"

namespace qo {

// Builds the unit designation from the size, service sides and sections and
// shows it in the status bar; does nothing while a calculation runs
// (InCalc set). It comes with the project files and their designation
// export; until then the status bar keeps its panels.
void NameUst(Model& m);

} // namespace qo
