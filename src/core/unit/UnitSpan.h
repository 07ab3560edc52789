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

// The roof line over tier t of an outdoor compact unit, from xa to xb (mm):
// over the lower tier of a two-tier unit it starts 50 mm after the end of
// the upper tier, so that it covers only the part beyond it.
struct RoofLine {
    float xa = 0, xb = 0;
};
RoofLine RoofOver(const Model& m, int t);
// RoofLen: the summed length of the roof lines over the tiers that hold
// sections, mm; the drawing draws these lines and the end-element table
// lists its roof panels for this length.
float RoofLength(const Model& m);

// Writes the overall length in metres into the unit-length box (Text5).
void ShowOverallLength(Model& m);

} // namespace qo
