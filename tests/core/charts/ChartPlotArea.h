#pragma once
// What a reader of a painted fan chart sees of its plot area: the curves,
// dots and guide lines drawn outside it, and the axis captions inside it.
#include <string>
#include <vector>

#include "model/FanChartModel.h"
#include "platform/RecordingCanvas.h"

namespace qo::test {

// The plot area in the painter's user units (pressure drawn at Pmax - p):
// from the pressure axis to the flow axis's end, from the flow axis up to
// the pressure axis's top.
struct PlotArea {
    double left, top, right, bottom;
    explicit PlotArea(const FanChartModel& chart)
        : left(0), top(chart.Pmax - 1.05 * chart.Pmax), right(1.04 * chart.Lmax), bottom(chart.Pmax)
    {
    }
    bool Holds(double x, double y) const
    {
        const double e = 1e-6 * (right - left + bottom - top);
        return x >= left - e && x <= right + e && y >= top - e && y <= bottom + e;
    }
};

// The curve lines, system dots and guide lines (all that is drawn before
// the first axis, a solid line of width 2) with an end outside the plot area.
inline std::vector<std::string> PlottedOutside(const RecordingCanvas& c, const FanChartModel& chart)
{
    const PlotArea area(chart);
    std::vector<std::string> outside;
    for (const Drawn& d : c.Recorded()) {
        if (d.kind == Primitive::Line && d.pen.width == 2 && d.pen.style == LineStyle::Solid) break;
        const bool line = d.kind == Primitive::Line, dot = d.kind == Primitive::Point;
        if (!line && !dot) continue;
        if (area.Holds(d.x1, d.y1) && (dot || area.Holds(d.x2, d.y2))) continue;
        outside.push_back((line ? "line to " : "dot at ") + std::to_string(line && area.Holds(d.x1, d.y1) ? d.x2 : d.x1) + ", " +
                          std::to_string(line && area.Holds(d.x1, d.y1) ? d.y2 : d.y1));
    }
    return outside;
}

// The axis captions whose text box reaches into the plot area or out of the
// surface.
inline std::vector<std::string> CaptionsOutOfPlace(const RecordingCanvas& c, const FanChartModel& chart)
{
    const PlotArea area(chart);
    std::vector<std::string> misplaced;
    for (const std::string& caption : {chart.flowCaption, chart.pressureCaption}) {
        const Drawn* t = c.FindText(caption);
        if (!t) {
            misplaced.push_back(caption + " (not printed)");
            continue;
        }
        // A box that only touches the area's edge stays outside it.
        const double e = 1e-4 * (area.bottom - area.top);
        const bool into = t->x2 > area.left + e && t->x1 < area.right - e && t->y2 > area.top + e && t->y1 < area.bottom - e;
        const bool off = t->x1 < c.ScaleLeft() || t->x2 > c.ScaleLeft() + c.ScaleWidth() || t->y1 < c.ScaleTop() ||
                         t->y2 > c.ScaleTop() + c.ScaleHeight();
        if (into || off)
            misplaced.push_back(caption + " at " + std::to_string(t->x1) + ", " + std::to_string(t->y1) + " .. " +
                                std::to_string(t->x2) + ", " + std::to_string(t->y2));
    }
    return misplaced;
}

} // namespace qo::test
