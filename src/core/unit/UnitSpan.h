#pragma once
// The unit's overall length as the drawings dimension it: from the start of
// the first section of the lower tier (or of the upper tier, when that starts
// further left) to the end of the longer tier.
#include "model/Model.h"

namespace qo {

struct UnitSpan {
    float xmin = 0, xmax = 0; // mm
    float Length() const { return xmax - xmin; }
};

UnitSpan OverallSpan(const Model& m);

// Writes the overall length in metres into the unit-length box (Text5).
void ShowOverallLength(Model& m);

} // namespace qo
