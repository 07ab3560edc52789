#pragma once
// Layout of the sections of a sectional unit on its tiers: air-path order,
// air sides and fan circuits, x and y extents, first and last section of
// each tier.
#include "model/Model.h"

namespace qo {

// Puts the sections into air-path order group by group as the two-tier
// section decides, gives each its air side and fan circuit, lays the tiers
// out and rebuilds the tables. Sets LayoutOk.
void ReLayout(Model& m);

// x extents as contiguous chains per tier from the anchors, the upper tier
// aligned with the lower one when there is no two-tier section, and
// TierFirst / TierLast.
void LayoutXY(Model& m);

// x end and vertical extents of every section against the drawing base line.
void DimXY(Model& m);

// Pulls the sections on either side of the two-tier section 300 mm apart and
// lays the tiers out again.
void PosShift(Model& m);

} // namespace qo
