#pragma once
// Where the air enters and leaves the drawn unit: the vertical arrows and
// the connections on top of the sections, and the arrows at the tier ends.
#include "drawing/UnitSketch.h"

namespace qo {

// The tier offset of the view: 0 on the lower tier, the reference fan's
// height (bottom view: its width and 300 mm) above it for the upper tier and
// for sections spanning both tiers.
float TierOffset(const UnitSketch& s, int tier);

// The vertical arrow above the sketch's section. Pen width 3.
void DrawSectionArrow(UnitSketch& s);

// The connection on top of the sketch's section when its tier has top end
// elements, back on the section's own row.
void DrawSectionTopConnection(UnitSketch& s);

// The inlet and outlet arrows at the ends of tier t, on the line yc.
void DrawTierArrows(UnitSketch& s, int t, float yc);

} // namespace qo
