#pragma once
// The project information window's operations.
#include "model/Model.h"

namespace qo {

// The window's first use: the executor texts come from the settings
// window's executor boxes, once per run.
void frmInfo_Load(Model& m);

// OK: names the project in the main window's caption. What was typed in the
// window has marked the unit changed already (unit/UnsavedChanges.h); OK
// with nothing typed leaves nothing to save.
void frmInfo_Command1_Click(Model& m);

// The main window's caption names the project of the window's name box
// ("Новый проект" while it is blank); a new unit, whose family switch
// leaves a blank name, keeps the name typed for it.
void NameProjectInCaption(Model& m);

} // namespace qo
