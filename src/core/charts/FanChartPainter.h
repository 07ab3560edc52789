#pragma once
// Paints a fan chart model on a canvas: pressure upward, the user scale
// reaching from -0.1 Lmax to 1.15 Lmax and from 1.12 Pmax down to -0.11 Pmax
// (further down when the surface's font needs it; on a low surface the text
// block stands right of the plot). Curves, dots and guide lines are drawn
// within the plot area between the axes; the axis captions stand outside it.
// A tick value that would overlap its neighbour is left out.
#include "model/FanChartModel.h"
#include "model/MainWindowState.h"
#include "platform/Canvas.h"

namespace qo {

void PaintFanChart(Canvas& c, const FanChartModel& chart);

// The main window's fan chart area (Picture3) on its back colour: the chart
// it shows, or without one the edition's logo at the top left at its own
// size when an invalidation left it there.
void PaintFanChartArea(Canvas& c, const MainWindowState& w);

} // namespace qo
