#pragma once
// The fan selection of one circuit of a sectional unit in passes: the fan is
// chosen against the elements' drops, the elements are calculated at the
// flow it delivers, and the fan is chosen again while their rows change, so
// that the fan, the rows, the drops and the unit loss shown are of one flow.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The selection of circuit k by the properties window's method, in at most
// four passes (each walk measures a cooler at the rows it takes at the flow
// tried, WalkDrops):
// - a pass whose calculation at the delivered flow leaves the drops it was
//   chosen against stands;
// - a pass that finds no fan ends the selection;
// - where a cooler's rows change back from one pass to the next (the rows
//   the fan's flow asks flip at a border between two flows, as a cooler that
//   fails on one side does), the coolers keep the most rows of the two
//   passes, which reach the outlet at either flow, and the fan is chosen
//   against them.
// The selection's messages (a motor's reserve, no variant) are those of the
// pass that stood, each told once.
void SelectCircuit(Model& m, Prompt& prompt, int k);

} // namespace qo
