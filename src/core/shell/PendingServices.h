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
// The fan chart of the open family on Picture3 (monoblock, mini supply,
// rectangular and round duct lines, roof fans) for the current variant.
void FanDraw(Model& m);
void RoofFanPicture(Model& m);                 // the roof-fan picture on Picture2

} // namespace qo::pending
