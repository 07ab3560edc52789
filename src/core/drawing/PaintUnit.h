#pragma once
// The unit drawing of the main window (Picture1), painted from the model:
// the side view of a sectional unit, or the side or bottom view of an
// insulated compact unit as the view list chooses. DrawU2 keeps the model
// side of a redraw (layout, base line, overall length); this paints it.
#include "drawing/SelectionMark.h"
#include "model/Model.h"
#include "platform/Canvas.h"

namespace qo {

// Clears the canvas, fits the unit into it and paints the drawing with its
// dimensions, the selected section outlined unless the mark is hidden.
// Paints nothing (the canvas stays as it is) for other families, while
// windows are being filled, and for an empty section list. Returns true when
// it painted; the canvas then holds the fitted scale, through which the
// window maps the pointer into mm of the unit.
bool PaintUnit(const Model& m, Canvas& c, SelectionMark mark = SelectionMark::Shown);

// The views of an insulated compact unit: the side view, which hands over to
// the bottom view when the view list (Combo6) chooses it, and the bottom view.
bool DrawU2JXO(const Model& m, Canvas& c, SelectionMark mark = SelectionMark::Shown);
bool DrawU2JXOBottom(const Model& m, Canvas& c, SelectionMark mark = SelectionMark::Shown);

} // namespace qo
