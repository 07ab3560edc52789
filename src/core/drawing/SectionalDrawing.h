#pragma once
// The side view of a sectional unit: casings, panels, symbols, numbers and
// base frames per section, the air paths, the tier ends.
#include <string>

#include "drawing/UnitSketch.h"

namespace qo {

// Draws the sections and tier ends on the fitted, cleared surface.
void DrawSectionalUnit(UnitSketch& s);

// Parts of every section that the compact views draw alike: the casing with
// its top and bottom panels, and the position number in the colour of its
// stream.
void DrawCasing(UnitSketch& s);
void DrawNumber(UnitSketch& s);

// The position number of the section being drawn, as DrawNumber prints it
// in bold: its text, its size in points and its box, from (x1 + inset) an
// inset below the row's top, in the compact bottom view 300 mm above the
// row's foot. The surface's font is left as it was.
struct NumberMark {
    std::string text;
    double size = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
};
NumberMark NumberMarkOf(UnitSketch& s);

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
