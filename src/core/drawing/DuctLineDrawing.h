#pragma once
// The drawing of a duct line on the main window's duct-line surface
// (Picture2): the elements side by side on one duct axis, each with its
// position number, the selected one in light red, an air-flow arrow at each
// end; then the frame (DuctFrame.h) fits the scale, may run the drawing once
// more and adds the dimension chain. Rectangular lines and the mini supply
// unit are drawn with full-height boxes, round lines with flanged pieces.
#include "drawing/DuctSketch.h"

namespace qo {

// Paints the line of a duct-line family (rectangular, round or the mini
// supply unit) in the surface's kept scale (Picture2ScaleWidth by
// Picture2ScaleHeight), which the frame may change: the caller keeps the
// canvas's scale afterwards. Returns false, painting nothing, for other families.
bool PaintDuctLine(const Model& m, Canvas& c);

// One pass of the drawing, ending with the frame.
void DrawDuctLine(DuctSketch& s);

} // namespace qo
