#pragma once
// The fan chart of the variant on display of a duct line (families 1, 3,
// 6, 7), a mini supply unit (2) or a roof fan (4): the march along the fan
// curve that settles the duty point with its throttling, the chart model of
// Picture3 and the result fields of the supply side.
#include "model/Model.h"

namespace qo {

struct ChannelChartOutcome {
    bool drawn = false;           // the family has a chart and a variant to show
    bool heaterVelocityLow = false; // mini supply unit: the entered flow is below the heater's least flow
};

// Computes the chart of catalogue row ListFan(VariantIdx + 1) into
// view.main.Picture3Chart and writes DutyL, DutyP, ThrP(0), AirFlow(0),
// VariantSize (with ChanSize where the family's size follows the row),
// FanRes4(0) of the duct lines 6 and 7, and the result fields of side 0.
// The outcome of a mini-supply selection is the caller's to report.
ChannelChartOutcome ComputeChannelChart(Model& m);

} // namespace qo
