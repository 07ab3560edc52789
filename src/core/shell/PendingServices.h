#pragma once
// Operations of other subsystems that the main window's handlers call and
// that are not part of the program yet. Each does nothing until its
// subsystem replaces the call; they are kept here together so that the
// remaining gaps are seen in one place.
#include "model/Model.h"

namespace qo::pending {

void FanChart(Model& m);                       // fan data of the chosen fan wheel
void PropSizeSelect(Model& m, int listIndex);  // the properties window's size list
void ReloadPropVOV(Model& m);                  // reloads the channel element properties window

} // namespace qo::pending
