#include "drawing/DrawingFit.h"

#include <algorithm>

#include "drawing/EndReach.h"
#include "drawing/Gabarit.h"
#include "numbers/Numbers.h"
#include "unit/Layout.h"

namespace qo {

const ViewFrame& FrameOf(UnitView view)
{
    static const ViewFrame kFrames[] = {
        {55, 1000, 1000, 1600, 1700, 1400}, // sectional side view
        {21, 471, 1200, 900, 900, 2100},    // compact side view
        {21, 450, 1000, 750, 820, 1500},    // compact bottom view
    };
    return kFrames[static_cast<int>(view)];
}

float DrawingLengthMetres(const Model& m)
{
    if (const auto length = ParseSingle(m.view.main.Text5.Text)) return *length;
    return m.sections.SecL[1] / 1000;
}

namespace {

struct Extent {
    float left, right, top, bottom;
};

void SetFittedScale(Canvas& c, const Extent& e)
{
    const double w = e.right - e.left, h = e.bottom - e.top;
    const double r = static_cast<double>(c.DeviceHeight()) / c.DeviceWidth();
    if (static_cast<float>(w * r) > h) {
        const double top = (e.top + e.bottom - w * r) / 2;
        c.Scale(e.left, top, e.left + w, top + w * r);
    } else {
        const double left = (e.left + e.right - h / r) / 2;
        c.Scale(left, e.top, left + h / r, e.top + h);
    }
}

} // namespace

void FitDrawing(const Model& m, Canvas& c, UnitView view)
{
    const ViewFrame& frame = FrameOf(view);
    const EndReach ends = UnitEndReach(m, view);
    const SectionList& s = m.sections;
    const auto row = [&](int i) { return RowOf(m, i, frame.baseY, view == UnitView::CompactBottom); };
    Extent e{s.SecX1[1], 0, row(1).top, row(1).bottom};
    for (int i = 1; i <= s.NSec; ++i) {
        e.left = std::min(e.left, s.SecX1[i]);
        e.top = std::min(e.top, row(i).top);
        e.bottom = std::max(e.bottom, row(i).bottom);
    }
    const float unitLeft = e.left - ends.left;
    e.left -= frame.marginLeft + ends.left;
    e.top -= frame.marginTop;
    e.bottom += frame.marginBottom;
    const float unitRight = e.left + ends.left + DrawingLengthMetres(m) * 1000 + ends.right;
    e.right = unitRight + frame.reserve;
    SetFittedScale(c, e);
    c.font.size = 6.75;
    c.font.bold = false;
    e.right = unitRight + static_cast<float>(c.TextWidth("555555555555")) + frame.reserve;
    SetFittedScale(c, e);
    // The texts beside the vertical dimensions (Gabarit) stay on the surface:
    // right of the unit, and left of it in the bottom view. Their width in mm
    // grows as the surface takes more of the drawing, so it is measured
    // again in the widened scale.
    const Extent chain = e;
    for (int pass = 0; pass < 2; ++pass) {
        c.font.size = 7; // the dimensions' font
        const float beside = kHeightLine + 100 + 1.05f * static_cast<float>(c.TextWidth(kHeightTextRoom));
        c.font.size = 6.75;
        e.right = std::max(chain.right, unitRight + frame.marginLeft + beside);
        if (view == UnitView::CompactBottom) e.left = std::min(chain.left, unitLeft - beside);
        SetFittedScale(c, e);
    }
}

} // namespace qo
