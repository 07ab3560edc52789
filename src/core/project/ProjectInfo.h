#pragma once
// The project information window's operations.
#include "model/Model.h"

namespace qo {

// The window's first use: the executor texts come from the settings
// window's executor boxes, once per run.
void frmInfo_Load(Model& m);

// OK: enables Save (menu and toolbar button 3) and names the project in the
// main window's caption.
void frmInfo_Command1_Click(Model& m);

} // namespace qo
