#pragma once
// The project information window's operations.
#include "model/Model.h"

namespace qo {

// The window's first use: the executor texts come from the settings
// window's executor boxes, once per run.
void frmInfo_Load(Model& m);

// OK: offers Save (menu and toolbar button 3), even when nothing was typed,
// and names the project in the main window's caption. What was typed in the
// window has marked the unit changed already (unit/UnsavedChanges.h); OK
// with nothing typed leaves no unsaved work to ask about.
void frmInfo_Command1_Click(Model& m);

// The main window's caption names the project of the window's name box
// ("Новый проект" while it is blank); a new unit, whose family switch
// leaves a blank name, keeps the name typed for it.
void NameProjectInCaption(Model& m);

// A new unit that no project names yet (the family switch's): the caption
// says "Новый проект", the project texts the data sheets print (name,
// customer, object, address) are blank, and the note and the unit
// designation are the window's own as at the start, so that nothing of the
// project shown before stands on the new unit's sheets or goes into its
// file. The executor texts, the user's own, stay.
void StartUnnamedProject(Model& m);

} // namespace qo
