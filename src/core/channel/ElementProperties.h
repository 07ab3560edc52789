#pragma once
// The channel element properties window as the family loaders, the main
// window's lists and the duct-line commands drive it.
#include "model/Model.h"

namespace qo {

// Unloads the window: its controls return to their defaults; nothing is
// applied (a loader sets FamLoad around it).
void frmPropVOV_Unload(Model& m);
// Unloads and loads the window again, so that lists built at loading (the
// mixing layouts) follow the main window's series list.
void ReloadPropVOV(Model& m);
// Unloads the window and, when the element at CurSec has been applied,
// activates it and writes the element's stored values back into its page.
// False when a stored value is one the page cannot take (an option or list
// entry it does not have, a number its field refuses); the rest is set.
bool ElmtPropRestore(Model& m);

// The mini supply unit's default element: the window's water heater is
// disabled, the electric heater chosen and the page applied to CurSec.
void frmPropVOV_ElectricHeaterApply(Model& m);

} // namespace qo
