#pragma once
// Air-side pressure drops of the elements of a duct line.
#include "model/Model.h"

namespace qo {

// dPElementsKan: the drop of every element of the duct line at the working
// flow AirFlow(0), held in m3/s, into SecDP and their sum into DPint(0).
// It comes with the channel-line calculation; until then SecDP and DPint(0)
// keep their values.
void dPElementsKan(Model& m);

} // namespace qo
