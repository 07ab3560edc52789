#pragma once
// Overall dimensions of a unit drawing: the chain of section lengths, the
// overall length, height and width, the base frame or feet, the end elements
// and the oversize notes of protruding heat-recovery sections.
#include "drawing/UnitSketch.h"

namespace qo {

// Draws the dimensions in the scale the drawing set, from what it marked.
// Leaves pen width 1 and the font Arial 7.
void DrawGabarit(UnitSketch& s);

} // namespace qo
