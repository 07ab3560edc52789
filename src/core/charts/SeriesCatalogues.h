#pragma once
// Fan and size catalogues of the duct-line, mini-supply, roof-fan and
// compact series, and the fan charts drawn from them.
#include "charts/SeriesLoad.h"
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Series catalogue loaders of the channel families (1, 3, 6, 7 by UnitType),
// the mini supply units, the roof fans and the compact units, read from
// DbMain (the compact units' motor table is RsEngineD). Each changes
// nothing when its series cannot be read whole, and names the table.
SeriesLoad FanChartVOV(Model& m);
SeriesLoad FanChartCOQ(Model& m);
SeriesLoad FanChartDY(Model& m);
SeriesLoad FanChartJXO(Model& m);

// The fan chart of the open family on Picture3 (monoblock, mini supply,
// rectangular and round duct lines, roof fans) for the current variant, as
// the relayout redraws it; and the roof-fan picture on Picture2.
void FanDraw(Model& m);
void RoofFanPicture(Model& m);
// The relayout without valid results: the chart area turns dark blue and
// shows no chart.
void EraseFanChart(Model& m);

// The chart of the variant just selected in the variant list: the fan chart
// and the duty point; for a mini supply unit also the heater-velocity
// message and the outcome of the selection; then the duct line is drawn
// again. The variant list calls it for the variant picked.
void ShowVariantChart(Model& m, Prompt& prompt);

} // namespace qo
