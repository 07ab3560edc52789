#pragma once
// How far the end elements that a view draws at the ends of a tier reach
// beyond the tier's first and last section: the room that the end arrows,
// the dimensions beside the unit and the fitted scale keep clear of them.
#include "drawing/UnitSketch.h"

namespace qo {

struct EndReach {
    float left = 0, right = 0; // mm beyond the tier's ends; 0 where nothing is drawn
};

// The reach of the end elements of tier t in the view, measured on what the
// view's tier-end routine draws.
EndReach TierEndReach(const Model& m, UnitView view, int t);

// How far the end elements of the tiers reach beyond the unit's overall
// span (UnitSpan) at each end.
EndReach UnitEndReach(const Model& m, UnitView view);

} // namespace qo
