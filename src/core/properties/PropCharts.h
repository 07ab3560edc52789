#pragma once
// The chart box of the properties window: which chart it shows for the
// current section and element, and the two charts painted on a canvas.
#include "model/Model.h"
#include "platform/Canvas.h"

namespace qo {

// Chooses the chart (view.props.Picture1Chart) and asks for a repaint: the fan
// chart for the fan-only sections (13, 14, 57) and for the fan entry of the
// sections 1, 2, 29, 30, 31, else the element chart, whose element
// designations are renewed first (ElmtChart). The fan chart makes the side of
// the current section the current side (CurSide).
void ShowPropChart(Model& m);

// Paints the chosen chart; an empty box for none, the edition's logo after
// an invalidation. The fan chart shows the fan of the current section's side
// only while the results are valid (the logo otherwise); a compact unit's is
// the chart its variant choice computed for that side.
void PaintPropChart(const Model& m, Canvas& canvas);

// The fan chart of the current section's side: static pressure at the
// maximum, working and half speeds, lines of constant efficiency, the system
// curve, the requested and duty points, axes, legend and sound totals.
// Compact units (family 8) have a chart of their own; nothing is drawn here.
void FanChartProp(const Model& m, Canvas& canvas);

// The pressure drop of the selected element against face velocity, 0..5 m/s
// and 0..500 Pa, with axes, ticks and a dashed grid: a sectional unit's from
// the section's coefficients of the element's slot, a compact unit's the
// section drop of its own drop routine at each velocity. A compact unit
// whose size is not known (UnitSizeKnown) has no curve: the axes alone.
void ElmtChartProp(const Model& m, Canvas& canvas);

// Tick steps of the fan chart: flow in m3/h for a maximum flow, pressure in
// Pa for a maximum pressure.
int FlowTickStep(double lmax);
int PressureTickStep(double pmax);

} // namespace qo
