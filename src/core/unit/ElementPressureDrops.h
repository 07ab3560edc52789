#pragma once
// Air-side pressure drops of the elements of a duct line and of the sections
// of an insulated compact unit.
#include "model/Model.h"

namespace qo {

// dPElementsKan: the drop of every element of the duct line at the working
// flow AirFlow(0), held in m3/s, into SecDP and their sum into DPint(0).
// It comes with the channel-line calculation; until then SecDP and DPint(0)
// keep their values.
void dPElementsKan(Model& m);

// dPElementsJXO: the drop (Pa) of every section of a compact unit, from the
// fitted curve of its code, options and size, into SecDP and SecDP2, the
// heat-recovery drop as each stream sees it into RecDP, and the internal
// loss of each circuit into DPint (never negative). With v < 0 each section
// is taken at the face velocity of its side's working flow AirFlow (m3/h)
// through its free area, the heat-recovery sections at both streams'; with
// v >= 0 every section at velocity v (m/s). A section whose curve is missing
// keeps drop 0 (only the silencers of a size above 8, which the compact
// series does not have).
void dPElementsJXO(Model& m, float v);

} // namespace qo
