#pragma once
// The channel element properties window as the family loaders and the main
// window's lists drive it.
#include "model/Model.h"

namespace qo {

// Unloads the window (applying nothing while FamLoad is 1), reloads it for
// the current element, and restores the element's page. They come with the
// window; until then there is no window to unload or reload.
void frmPropVOV_Unload(Model& m);
void ReloadPropVOV(Model& m);
void ElmtPropRestore(Model& m);

// Sets the window to a water heater and presses its apply button: the
// element at CurSec takes the default heater conditions of the settings and
// is marked as confirmed (the mini supply unit's default element).
void frmPropVOV_WaterHeaterApply(Model& m);

} // namespace qo
