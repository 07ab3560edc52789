#pragma once
// End elements of sectional units: dampers and flexible inserts at the ends
// and on top of the tiers, derived from the end-element boxes (EndOpt).
#include <array>

#include "model/Model.h"

namespace qo {

// End-element codes in the order of the end-element table's rows.
constexpr std::array<int, 6> kEndElementCodes = {19, 16, 20, 38, 40, 17};

// Quantity of each end-element code, indexed like kEndElementCodes.
using EndCounts = std::array<int, kEndElementCodes.size()>;

// Clears EndCode and fills it from EndOpt and the sections at the tier ends
// and around the fans; returns the quantity of every code.
EndCounts DeriveEndCodes(Model& m);

} // namespace qo
