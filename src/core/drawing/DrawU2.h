#pragma once
// Redraw of the unit drawing (Picture1) after a change of the unit.
#include "model/Model.h"

namespace qo {

// Does nothing while windows are being filled. For a sectional unit it first
// re-lays the unit out when the layout is stale, sets the drawing base line
// (1000; a compact unit 471 for the side view, 450 for the bottom view) and
// asks the main window to repaint the drawing.
void DrawU2(Model& m);

} // namespace qo
