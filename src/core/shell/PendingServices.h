#pragma once
// Operations of other subsystems that the main window's handlers call and
// that are not part of the program yet. Each does nothing until its
// subsystem replaces the call; they are kept here together so that the
// remaining gaps are seen in one place.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo::pending {

void FanChart(Model& m);                       // fan data of the chosen fan wheel
void PropSizeSelect(Model& m, int listIndex);  // the properties window's size list
void ReloadPropVOV(Model& m);                  // reloads the channel element properties window
void DrawU2vov(Model& m);                      // drawing of monoblock and duct lines

// The unit-family switch as far as start-up needs it: checks the entry,
// sets the family and for the sectional units opens their catalogue and
// sets their default inputs, then captions a new project. False when the
// catalogue cannot be opened.
bool mnuU_Click(Model& m, Prompt& prompt, int index);

} // namespace qo::pending
