#pragma once
// The one derivation every edit of the section list ends in: what the window
// shows of a unit follows from its sections alone, as when the unit is
// composed directly, so that no edit keeps names, tables or boxes of the
// unit it changed.
#include "model/Model.h"

namespace qo {

// After the section list (codes, tiers, element values) changed by the
// user: a sectional or compact unit takes its fan and role positions, its
// section names, lengths and tables from the catalogue, its element names
// and the velocities of its entered flows from those (the results cleared,
// the unit marked changed), its layout, sides and end elements, and last
// the designation of the unit as laid out; a duct line clears its results,
// decides its duct shape again and is drawn anew.
void ShowEditedUnit(Model& m);

} // namespace qo
