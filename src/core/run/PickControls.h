#pragma once
// The controls the wait for the supply pick of a two-stream compact unit
// holds: the toolbar, the input frame, the mounting and upper-side lists and
// the menus Print, Edit, Calculations and Options.
#include "model/Model.h"

namespace qo {

// Remembers whether each held control is enabled, then disables them all.
void HoldPickControls(Model& m);

// Gives each held control back the enabled state it had when held: a
// mounting list that the unit keeps fixed stays disabled.
void ReleasePickControls(Model& m);

} // namespace qo
