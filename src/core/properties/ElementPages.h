#pragma once
// The element list of the properties window and the page it shows.
#include "model/Model.h"

namespace qo {

// The element list's handler: remembers the slot for CurSec (SecChg), shows
// the page of the entry's kind, fills it from the element's parameters, shows
// the designation, the element's pressure drop and face velocity and the
// coil results, and, outside a calculation, chooses the chart. PropElmSw is
// 1 meanwhile. A slot without an element shows its page and stops there.
void Combo7_Click(Model& m);

// The air frame of the element page shown (the entry chosen in the element
// list): its pressure drop once worked out and its face velocities, which
// the working flows give. The window shows it again after each of its
// operations, since an invalidation empties it and gives the flows back.
void ShowAirFrame(Model& m);

// Selects entry `index` of the element list and runs its handler on a change.
void SelectElement(Model& m, int index);

} // namespace qo
