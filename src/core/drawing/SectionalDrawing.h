#pragma once
// The side view of a sectional unit: casings, panels, symbols, numbers and
// base frames per section, the air paths, the tier ends.
#include "drawing/UnitSketch.h"

namespace qo {

// Draws the sections and tier ends on the fitted, cleared surface.
void DrawSectionalUnit(UnitSketch& s);

// Parts of every section that the compact views draw alike: the casing with
// its top and bottom panels, and the position number at (x1 + inset, top) in
// the colour of its stream.
void DrawCasing(UnitSketch& s);
void DrawNumber(UnitSketch& s, float top);

// The base frame under a section of the lower tier or of both tiers: its
// height, mm, and whether the unit stands on feet 280 mm high below it.
struct BaseFrame {
    float height;
    bool feet;
    float Reach() const { return feet ? height + kFeetHeight : height; }
    static constexpr float kFeetHeight = 280;
};
BaseFrame BaseFrameOf(const UnitSketch& s, int pos);

} // namespace qo
