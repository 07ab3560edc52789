#pragma once
// Reordering the section list: the neighbour search on a tier and the
// exchange of two positions.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// Position of the nearest section left (direction 0) or right (direction 1)
// of position `index` among the sections of `tier` and those spanning both
// tiers, judged by SecX1; 0 when there is none. Of equal SecX1 the highest
// position wins, and an equal SecX1 counts as a neighbour on either side.
std::uint8_t FindNeighbour(const Model& m, int direction, int tier, int index);

// Exchanges positions SecFrom and CurSec: code, designation, changed flag,
// channel flag, tier, shift and air side, the user-edit flags and the
// element parameters (by element number in sectional and compact units,
// whose elements are renumbered and renamed at once (ElmtChart); by
// position in duct lines). Sectional and compact units clear the coil
// results, which their move invalidates (a duct line's move invalidates
// them after the exchange, as every edit does). The
// scratch position NSec + 1 ends with code and tier 0. Redraws the tables
// unless the layout is being rebuilt (LayoutOk = 1).
void ElPSave(Model& m);

} // namespace qo
