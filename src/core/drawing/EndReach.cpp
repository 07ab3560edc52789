/*
 * Measures how far a unit's end elements reach beyond its sections in a given view. TierEndReach
 * draws one tier's ends onto a canvas that shows nothing and only records the horizontal extent of
 * what is drawn. It uses the view's inset and base line and compares that extent with the tier's
 * first section's left edge and last section's right edge. UnitEndReach repeats this per tier
 * against the unit's overall span and keeps the largest reach on each side.
 */
#include "drawing/EndReach.h"

#include <algorithm>
#include <limits>

#include "drawing/AirPaths.h"
#include "drawing/CompactDrawing.h"
#include "drawing/DrawingFit.h"
#include "drawing/SectionalEnds.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {

// A surface that draws nothing and keeps the horizontal extent of what is
// drawn on it, in user units.
class ExtentCanvas : public Canvas {
public:
    // Text has no width here, so only drawn geometry and pictures widen the extent.
    ExtentCanvas() : Canvas(1, 1) {}
    // The bounds start inverted, so left > right after drawing means nothing was drawn.
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();

protected:
    void DrawClear() override {}
    void DrawLine(double x1, double, double x2, double, Colour) override { Take(x1, x2); }
    void DrawBox(double x1, double, double x2, double, Colour, BoxKind) override { Take(x1, x2); }
    void DrawCircle(double x, double, double radius, Colour) override { Take(x - radius, x + radius); }
    void DrawPoint(double x, double, Colour) override { Take(x, x); }
    void DrawText(double, double, const std::string&) override {}
    void DrawPicture(const std::string&, double x, double, double width, double) override { Take(x, x + width); }
    double DeviceTextWidth(const std::string&) const override { return 0; }
    double DeviceLineHeight() const override { return 0; }

private:
    void Take(double a, double b)
    {
        left = std::min({left, a, b});
        right = std::max({right, a, b});
    }
};

} // namespace

EndReach TierEndReach(const Model& m, UnitView view, int t)
{
    const SectionList& sec = m.sections;
    const auto tier = SketchAt(t);
    // A tier with no first section has no ends and reaches nothing.
    if (sec.TierFirst[tier] == 0) return {};
    ExtentCanvas extent;
    UnitSketch s(m, extent);
    const ViewFrame& frame = FrameOf(view);
    s.view = view;
    s.inset = frame.inset;
    s.baseY = frame.baseY;
    s.y0 = s.baseY + TierOffset(s, t);
    if (view == UnitView::Sectional) DrawSectionalTierEnds(s, t);
    else DrawCompactTierEnds(s, t);
    if (extent.left > extent.right) return {};
    const float xl = sec.SecX1[SketchAt(sec.TierFirst[tier])], xr = sec.SecX2[SketchAt(sec.TierLast[tier])];
    // Clamped at zero, so ends drawn within the sections add nothing; e.g. xl 100, extent.left 40
    // gives a left reach of 60, while extent.right 900 with xr 950 gives a right reach of 0.
    return {std::max(0.0f, xl - static_cast<float>(extent.left)), std::max(0.0f, static_cast<float>(extent.right) - xr)};
}

EndReach UnitEndReach(const Model& m, UnitView view)
{
    const SectionList& sec = m.sections;
    const UnitSpan span = OverallSpan(m);
    EndReach unit;
    // The upper tier is measured only when TwoTier is 1.
    for (int t = 0; t <= (sec.TwoTier == 1 ? 1 : 0); ++t) {
        const auto tier = SketchAt(t);
        if (sec.TierFirst[tier] == 0) continue;
        const EndReach ends = TierEndReach(m, view, t);
        const float left = sec.SecX1[SketchAt(sec.TierFirst[tier])] - ends.left;
        const float right = sec.SecX2[SketchAt(sec.TierLast[tier])] + ends.right;
        // The reach is taken from the overall span, not from the tier, so ends that stay inside
        // the span, e.g. a short tier, do not widen the unit.
        unit.left = std::max(unit.left, span.xmin - left);
        unit.right = std::max(unit.right, right - span.xmax);
    }
    return unit;
}

} // namespace qo
