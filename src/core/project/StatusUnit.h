#pragma once
// Panel 1 of the main window's status bar: the unit as the status names it.
#include "model/Model.h"

namespace qo {

// Sectional units show their designation (NameUst), with or without valid
// results. Without valid results another family shows the caption of the
// checked family menu entry. With valid results mini units, duct lines and roof
// fans the chosen model of the variant list, a monoblock also its mixing
// layout ("/N1"); axial fans and compact units
// leave the panel as it is.
void StatusUnit(Model& m);

} // namespace qo
