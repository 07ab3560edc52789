#pragma once
// Overall dimensions of a unit drawing: the chain of section lengths, the
// overall length, height and width, the base frame or feet, the end elements
// and the oversize notes of protruding heat-recovery sections.
#include "drawing/UnitSketch.h"

namespace qo {

// How far the vertical dimensions beside the unit stand right of the unit
// and its end elements, mm: clear of the end arrows there.
inline constexpr float kHeightLine = 550;
// The widest text beside them, as the fitted scale keeps room for it.
inline constexpr const char* kHeightTextRoom = " x0000(b)";

// Draws the dimensions in the scale the drawing set, from what it marked.
// Leaves pen width 1 and the font Arial 7.
void DrawGabarit(UnitSketch& s);

} // namespace qo
