// The end arrows and the dimension text beside the unit stand clear of the
// end elements at the tier ends (inserts, dampers, end pieces), in the
// sectional view and in both compact views, on the screen's surface and on
// the small surface of a data sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/drawing/ReferenceUnits.h"
#include "drawing/EndReach.h"
#include "drawing/PaintUnit.h"
#include "platform/RecordingCanvas.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {

struct EndCase {
    const char* name;
    Model m;
    float left, right; // how far the lower tier's end elements reach out, mm, as drawn
};

// A compact unit of the fixture with a damper at the outlet besides its
// insert at the inlet.
Model CompactUnitWithOutletDamper(int view)
{
    Model m = test::OneTierCompactUnit(view);
    m.sections.EndCode[2][0] = 20;
    m.sections.EndL[2][0] = 150;
    m.sections.EndH[2][0] = 400;
    m.sections.EndW[2][0] = 600;
    return m;
}

std::vector<EndCase> EndCases()
{
    std::vector<EndCase> cases;
    // Left: the insert, 150 mm. Right: the damper beyond the insert, 140 +
    // 150 mm.
    cases.push_back({"sectional", test::EighteenSectionTwoTierUnit(), 150, 290});
    // Left: the insert, 150 mm. Right: the damper frame, 21 + 140 mm.
    cases.push_back({"compact side", CompactUnitWithOutletDamper(0), 150, 161});
    cases.push_back({"compact bottom", CompactUnitWithOutletDamper(1), 150, 161});
    return cases;
}

// The blue and red lines of the lower tier's end arrows (below the top of
// its first section), beyond the tier's ends.
std::vector<Drawn> EndArrowLines(const RecordingCanvas& c, const Model& m)
{
    const SectionList& s = m.sections;
    const float xl = s.SecX1[s.TierFirst[0]], xr = s.SecX2[s.TierLast[0]];
    std::vector<Drawn> lines;
    for (const Drawn& d : c.OfKind(Primitive::Line)) {
        const bool arrow = d.colour == Colour(kBlue) || d.colour == Colour(kRed);
        const bool beyond = std::min(d.x1, d.x2) < xl || std::max(d.x1, d.x2) > xr;
        if (arrow && beyond && std::min(d.y1, d.y2) >= s.SecY1[s.TierFirst[0]]) lines.push_back(d);
    }
    return lines;
}

// Those of the lines that reach into the end elements.
std::vector<std::string> OverTheEnds(const std::vector<Drawn>& lines, const Model& m, float left, float right)
{
    const SectionList& s = m.sections;
    const float xl = s.SecX1[s.TierFirst[0]], xr = s.SecX2[s.TierLast[0]];
    std::vector<std::string> over;
    for (const Drawn& d : lines) {
        const double x1 = std::min(d.x1, d.x2), x2 = std::max(d.x1, d.x2);
        if ((x2 > xl - left && x1 < xl) || (x1 < xr + right && x2 > xr))
            over.push_back(std::to_string(d.x1) + " .. " + std::to_string(d.x2));
    }
    return over;
}

TEST(EndClearance, ArrowsAndTheHeightTextStandBeyondTheEndElements)
{
    for (const EndCase& c : EndCases()) {
        // The screen's drawing and the smaller ones of the one-page and the
        // two-page sheet (their drawing boxes at 96 dots per inch).
        for (const auto& [width, height] : {std::pair{1200, 600}, {1025, 314}, {733, 277}}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(width));
            RecordingCanvas canvas(width, height);
            ASSERT_TRUE(PaintUnit(c.m, canvas, SelectionMark::Hidden));
            const std::vector<Drawn> arrows = EndArrowLines(canvas, c.m);
            EXPECT_EQ(arrows.size(), 6u) << "an inlet and an outlet arrow, three lines each";
            EXPECT_EQ(OverTheEnds(arrows, c.m, c.left, c.right), std::vector<std::string>{});
            // The height text beside the unit, right of its longer tier and of
            // the end elements of the lower tier.
            const SectionList& s = c.m.sections;
            const float clear = std::max(OverallSpan(c.m).xmax, s.SecX2[s.TierLast[0]] + c.right);
            for (const Drawn& t : canvas.OfKind(Primitive::Text))
                if (t.text.ends_with("(b)")) {
                    EXPECT_GE(t.x1, clear) << t.text;
                }
            // Everything drawn stays on the surface.
            for (const Drawn& t : canvas.OfKind(Primitive::Text))
                EXPECT_LE(t.x2, canvas.ScaleLeft() + canvas.ScaleWidth()) << t.text;
        }
    }
}

TEST(EndClearance, TheReachIsWhatTheTierEndsDraw)
{
    for (const EndCase& c : EndCases()) {
        const UnitView view = c.m.unit.UnitType != 8                   ? UnitView::Sectional
                              : c.m.view.main.Combo6.ListIndex == 1 ? UnitView::CompactBottom
                                                                    : UnitView::CompactSide;
        const EndReach reach = TierEndReach(c.m, view, 0);
        EXPECT_FLOAT_EQ(reach.left, c.left) << c.name;
        EXPECT_FLOAT_EQ(reach.right, c.right) << c.name;
    }
    // A tier without end elements reaches nowhere.
    const Model bare = test::EighteenSectionTwoTierUnit();
    const EndReach upper = TierEndReach(bare, UnitView::Sectional, 1);
    EXPECT_EQ(upper.left, 0);
    EXPECT_EQ(upper.right, 0);
}

} // namespace
} // namespace qo
