#pragma once
// The drawing of a duct line on the main window's duct-line surface
// (Picture2): the elements side by side on one duct axis, each with its
// position number, the selected one in light red, an air-flow arrow at each
// end; then the frame (DuctFrame.h) fits the scale, may run the drawing once
// more and adds the dimension chain. Rectangular lines and the mini supply
// unit are drawn with full-height boxes, round lines with flanged pieces.
#include <optional>

#include "drawing/DuctSketch.h"
#include "drawing/SelectionMark.h"

namespace qo {

// The user scale in which a line's drawing starts.
struct DuctScale {
    float width = 0, height = 0;
};

// The main window's surface starts in the scale its last drawing left.
DuctScale KeptDuctScale(const Model& m);

// Paints the line of a duct-line family (rectangular, round or the mini
// supply unit) starting in the given scale, which the frame may change: the
// main window keeps the canvas's scale afterwards. The selected element is
// outlined unless the mark is hidden. Returns false, painting nothing, for
// other families.
bool PaintDuctLine(const Model& m, Canvas& c, DuctScale start, SelectionMark mark = SelectionMark::Shown);

// The scale in which the line's frame settles when its drawing starts in
// `start` (`start` itself for other families): a surface that keeps what
// was drawn, such as a page, is drawn once in it, with no second pass over
// the first.
DuctScale FittedDuctScale(const Model& m, DuctScale start);

// What the duct-line surface shows: the roof fan's picture for roof fans,
// otherwise the line as PaintDuctLine paints it. True when a line was drawn.
bool PaintDuctSurface(const Model& m, Canvas& c, DuctScale start, SelectionMark mark = SelectionMark::Shown);

// The main window's duct-line surface, which shows every pass of a paint:
// painted once, in the scale its frame settles in from the scale kept from
// the last paint, so that the line, its chain and its texts stand at one
// scale. Returns the scale to keep for the next paint and for the pointer;
// nothing when no line was drawn.
std::optional<DuctScale> PaintScreenDuctSurface(const Model& m, Canvas& c);

// One pass of the drawing, ending with the frame.
void DrawDuctLine(DuctSketch& s);

} // namespace qo
