#pragma once
// Which trees of the catalogue window offer a catalogue section, given the
// unit as it stands: the counts of the same code per tier and the rules
// that raise or reset them.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// Where one catalogue row goes.
struct RowPlacement {
    bool lower = false; // the lower-tier tree
    bool both = false;  // the tree of sections spanning both tiers
    bool upper = false; // the upper-tier tree
    bool operator==(const RowPlacement&) const = default;
};

// Counts of the code on each tier after the availability rules.
struct TierCounts {
    int lower = 0;
    int both = 0;
    int upper = 0;
};

// The counts of code c of group g after the rules, for the unit in m
// (the compact family's rules for compact units, the sectional rules otherwise).
TierCounts RuledTierCounts(const Model& m, int group, int code);

// The trees that offer a row of group g and code c.
RowPlacement PlaceCatalogueRow(const Model& m, int group, int code);

} // namespace qo
