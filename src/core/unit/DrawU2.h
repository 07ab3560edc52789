#pragma once
// Redraw of the unit drawings after a change of the unit. The model side of
// a redraw lives here, with the layout it may renew; the pictures themselves
// are painted from the model by the drawing code when the window repaints,
// so a redraw only asks for that by counting up the surface's redraw number.
#include "model/Model.h"

namespace qo {

// Does nothing while windows are being filled. For a sectional unit it first
// re-lays the unit out when the layout is stale, then shows the overall
// length and asks for the unit drawing (Picture1) to be painted again.
void DrawU2(Model& m);

// Ask for the rectangular and the round duct-line drawing (Picture2) to be
// painted again, after writing the elements' extents along the line (SecX1,
// SecX2 in the drawing's units), which the clicks on the drawing read.
void DrawU2vov(Model& m);
void DrawU2vir(Model& m);
// DrawU2vir for a round line, DrawU2vov for the other duct-line drawings
// (the mini supply unit too); nothing for other families.
void RedrawDuctLine(Model& m);

} // namespace qo
