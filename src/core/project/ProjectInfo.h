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

// The main window's caption names the project of the window's name box
// ("Новый проект" while it is blank); a new unit, whose family switch
// leaves a blank name, keeps the name typed for it.
void NameProjectInCaption(Model& m);

} // namespace qo
