#pragma once
// Layout of the sections of a sectional unit on its tiers: air-path order,
// air sides and fan circuits, x and y extents, first and last section of
// each tier.
#include "model/Model.h"

namespace qo {

// Puts the sections into air-path order group by group as the two-tier
// section decides, gives each its air side and fan circuit, lays the tiers
// out and rebuilds the tables. Sets LayoutOk; CurSec keeps its position.
void ReLayout(Model& m);

// ReLayout, and where the section at `position` stands in the new order,
// so that a moved section stays selected.
int ReLayoutFollowing(Model& m, int position);

// x extents as contiguous chains per tier from the anchors, in the order the
// sections stand on each tier whatever their lengths have become, the upper
// tier aligned with the lower one when there is no two-tier section, and
// TierFirst / TierLast. Every change of a section's length ends here.
void LayoutXY(Model& m);

// The vertical extent of a section in a unit drawing, mm, y downward.
struct SectionRow {
    float top = 0, bottom = 0;
};

// The fan section the tiers of a compact unit's drawing are measured by:
// circuit 0's, else circuit 1's (0 when the unit has none).
int ReferenceFan(const Model& m);

// How far the upper tier of a compact unit's drawing stands above the base
// line (negative, mm): the reference fan's height, or seen from below its
// width and 300 mm; 0 beside the reference fan's width or height when the
// unit has none.
float UpperTierOffset(const Model& m, bool fromBelow);

// Section i's row in a drawing whose lower tier starts at baseY: a section of
// the lower tier below that line, of the upper tier above it, spanning both
// tiers across it, as high as the section. Seen from below (the bottom view
// of a compact unit) every row is as wide as its section, and the upper tier
// and the sections spanning both stand on the row the view draws them on,
// UpperTierOffset above the base line. A tier the layout does not know gives
// an empty row at baseY.
SectionRow RowOf(const Model& m, int i, float baseY, bool fromBelow);

// The drawing the main window shows: the bottom view when a compact unit's
// view list (Combo6) chooses it, and its base line (1000 for a sectional
// unit; 471 for a compact unit's side view, 450 for its bottom view).
bool ShownFromBelow(const Model& m);
float ShownBaseLine(const Model& m);

// x end and vertical extents (SecY1, SecY2) of every section in the drawing
// the main window shows.
void DimXY(Model& m);

// Pulls the sections on either side of the two-tier section 300 mm apart and
// lays the tiers out again; the two-tier section keeps its place, and a unit
// without one the place of its first section.
void PosShift(Model& m);

} // namespace qo
