#pragma once
// The frame of a unit drawing: the constants of each view and the user scale
// that fits the unit into the surface.
#include "drawing/UnitSketch.h"

namespace qo {

struct ViewFrame {
    float inset;      // gap at the start of every casing, mm
    float baseY;      // top of the lower tier, mm
    float marginLeft, marginTop, marginBottom; // around the sections, mm
    float reserve;    // right of the unit, beside the width of the dimension texts
};

const ViewFrame& FrameOf(UnitView view);

// The unit length in metres that sizes the drawing: the unit-length box
// (Text5), or the first section's length when the box holds no number.
float DrawingLengthMetres(const Model& m);

// Sets the surface's user scale so that the unit with its end elements, the
// view's margins and room for its dimensions fit with equal scales on both
// axes, centred in the other direction. The room for the dimension texts is
// the width of twelve digits in the dimension font, measured in the scale
// fitted without it.
void FitDrawing(const Model& m, Canvas& c, UnitView view);

} // namespace qo
