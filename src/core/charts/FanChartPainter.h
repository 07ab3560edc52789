#pragma once
// Paints a fan chart model on a canvas: pressure upward, the user scale
// reaching from -0.1 Lmax to 1.15 Lmax and from 1.12 Pmax down to -0.11 Pmax.
#include "model/FanChartModel.h"
#include "platform/Canvas.h"

namespace qo {

void PaintFanChart(Canvas& c, const FanChartModel& chart);

} // namespace qo
