#pragma once
// A fan chart as its computation leaves it, for a painter to draw: curves,
// dots and marks in flow (m3/h) and pressure (Pa), the axis captions and
// ticks, the text block, the legend and the warning. The painter lays the
// texts out by the surface's text metrics.
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace qo {

struct ChartSegment {
    float x1 = 0, p1 = 0, x2 = 0, p2 = 0;
};

// Segments of one curve, drawn solid in one colour and width (pixels).
struct ChartCurve {
    QbColor colour = QbColor::Black;
    int width = 1;
    std::vector<ChartSegment> segments;
};

struct ChartDot {
    float x = 0, p = 0;
};

// Dots three pixels wide in one colour: a system curve.
struct ChartDots {
    QbColor colour = QbColor::Black;
    std::vector<ChartDot> dots;
};

// A circle round a point; the radius is in flow units.
struct ChartMark {
    float x = 0, p = 0, radius = 0;
    QbColor colour = QbColor::Black;
};

// A tick at a flow or pressure; an empty label draws the dot alone.
struct ChartTick {
    float at = 0;
    std::string label;
};

// A legend entry: a sample line from x1 to x2 and its text.
struct ChartLegendLine {
    QbColor colour = QbColor::Black;
    int width = 3;
    float x1 = 0, x2 = 0;
    std::string text;
};

struct FanChartModel {
    bool shown = false; // a chart is drawn; otherwise the surface shows its back colour
    float Lmax = 0, Pmax = 0;
    std::vector<ChartCurve> curves;
    std::vector<ChartDots> dots;
    std::vector<ChartMark> marks;
    float dutyFlow = 0, dutyPressure = 0; // the duty point's guide lines, m3/h and Pa
    std::string flowCaption, pressureCaption;
    // The flow caption stands the width of "10" left of the axis end, else
    // five widths of "1".
    bool flowCaptionByTen = false;
    std::vector<ChartTick> flowTicks, pressureTicks;
    std::vector<std::string> lines;       // the text block; "" is an empty line
    std::vector<ChartLegendLine> legend;
    std::string warning;                  // printed bold at 5 points from 0.1 Lmax
    double fontSize = 8.25;               // points of the surface's font when the chart starts
};

} // namespace qo
