#include <gtest/gtest.h>

#include "core/drawing/DrawingProbe.h"
#include "core/drawing/ReferenceUnits.h"
#include "core/sheets/PageLayout.h"
#include "drawing/PaintUnit.h"

namespace qo {
namespace {

using test::OneTierCompactUnit;
using test::FindBox;
using test::FindLine;

RecordingCanvas PaintedCompact(const Model& m)
{
    RecordingCanvas c(1000, 500);
    EXPECT_TRUE(PaintUnit(m, c));
    return c;
}

TEST(CompactDrawing, SideViewCasingsFeetAndDimensions)
{
    const Model m = OneTierCompactUnit(0);
    EXPECT_EQ(m.view.main.Text5.Text, "1.9");
    const RecordingCanvas c = PaintedCompact(m);
    // The heater: casing 21 mm in, on the base line 471, 500 high.
    const Drawn* casing = FindBox(c, 621, 471, 1100, 971);
    ASSERT_NE(casing, nullptr);
    EXPECT_EQ(casing->pen.width, 2);
    // Feet of a floor-standing unit under each section.
    EXPECT_NE(FindBox(c, 621, 971, 646, 1021), nullptr);
    EXPECT_NE(FindBox(c, 1100, 971, 1075, 1021), nullptr);
    // The heater's coil circle is 100 mm in the compact views.
    EXPECT_EQ(c.OfKind(Primitive::Circle).front().radius, 100);
    // The insert at the inlet: its outer flange 150 mm out, the box between.
    EXPECT_NE(FindLine(c, -150, 571, -150, 971), nullptr);
    EXPECT_NE(FindBox(c, -10, 591, -120, 951), nullptr);
    for (const char* text : {" 600 ", " 500 ", " 800 ", " 1900 ", "   50", " 150 "}) EXPECT_NE(c.FindText(text), nullptr) << text;
    EXPECT_EQ(c.FindText("Вид снизу"), nullptr);
}

TEST(CompactDrawing, SuspendedUnitHasNoFeet)
{
    Model m = OneTierCompactUnit(0);
    m.view.main.Combo5.ListIndex = 1;
    const RecordingCanvas c = PaintedCompact(m);
    EXPECT_EQ(FindBox(c, 621, 971, 646, 1021), nullptr);
    EXPECT_EQ(c.FindText("   50"), nullptr);
}

TEST(CompactDrawing, BottomViewTitleStandsAtTheVisibleLeftEdge)
{
    const Model m = OneTierCompactUnit(1);
    const RecordingCanvas c = PaintedCompact(m);
    const Drawn* title = c.FindText("Вид снизу");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x1, c.ScaleLeft());
    EXPECT_EQ(title->font.size, 18);
    // Casings over the width, on the base line 450.
    EXPECT_NE(FindBox(c, 621, 450, 1100, 1150), nullptr);
    // The fan height, and under it the drawn width, numbers without blanks before them.
    EXPECT_NE(c.FindText("500"), nullptr);
    EXPECT_NE(c.FindText(" x700(b)"), nullptr);
    EXPECT_NE(c.FindText(" 700 "), nullptr) << "the width at the left";
}

// A section wider than the first (the fan, 900 mm) in the bottom view: the
// length labels of the chain stand below every section's box, clear of it.
TEST(CompactDrawing, TheChainStandsBelowTheWidestSectionOfTheBottomView)
{
    Model m = OneTierCompactUnit(1);
    m.sections.SecW[3] = 900;
    m.sections.LayoutOk = 0;
    DrawU2(m);
    RecordingCanvas c = PaintedCompact(m);
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (const std::string& text : test::TextsInBox(c, m.sections.SecX1[k], m.sections.SecY1[k], m.sections.SecX2[k], m.sections.SecY2[k]))
            EXPECT_TRUE(text != " 600 " && text != " 500 " && text != " 800 ") << i << ": " << text;
    }
}

TEST(CompactDrawing, WithoutAFanSectionTheSectionsAreDrawnWithoutDimensions)
{
    Model m = OneTierCompactUnit(0);
    m.sections.FanPos = {0, 0};
    m.view.main.Text5.Text = "7";
    DrawU2(m);
    EXPECT_EQ(m.view.main.Text5.Text, "1.9") << "no dimensions, but the length of the sections";
    const RecordingCanvas c = PaintedCompact(m);
    EXPECT_NE(FindBox(c, 621, 471, 1100, 971), nullptr);
    EXPECT_EQ(c.FindText(" 1900 "), nullptr);
    EXPECT_EQ(c.Texts().size(), 3u) << "the section numbers only";
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(CompactDrawing, LeftDamperStandsBeforeTheTierOrInsideABuiltInSection)
{
    struct Case {
        int firstCode;
        float damperX;  // left edge of the damper frame
        float flangeX;  // outer flange of the insert
    };
    // Frames stand 21 mm right of the damper's x; a damper built into the
    // first section (codes 63 to 65) stands inside it. The insert stands out
    // by the damper's length in both cases.
    for (const Case& k : {Case{49, -140 + 21, -140 - 150}, Case{63, 5 + 21, -140 - 150}}) {
        SCOPED_TRACE(k.firstCode);
        Model m = test::OneTierCompactUnit(0);
        m.sections.SecType[1] = static_cast<std::uint8_t>(k.firstCode);
        m.sections.EndCode[1][0] = 20;
        m.sections.EndL[1][0] = 140;
        m.sections.EndH[1][0] = 400;
        const RecordingCanvas c = PaintedCompact(m);
        EXPECT_NE(FindBox(c, k.damperX, 571, k.damperX + 140, 971), nullptr);
        EXPECT_NE(FindLine(c, k.flangeX, 571, k.flangeX, 971), nullptr);
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// A mixing section (code 18) seen from below with a damper on top: three
// solid boxes 160 mm in at the sides, each centred across the width.
TEST(CompactDrawing, BottomViewMixingDamperBoxesAreCentred)
{
    Model m = OneTierCompactUnit(1);
    m.sections.SecType[1] = 18;
    m.sections.EndCode[5][0] = 20; // a damper on top, the section before the fan
    const RecordingCanvas c = PaintedCompact(m);
    const float x1 = m.sections.SecX1[1], L = m.sections.SecL[1], W = m.sections.SecW[1], y0 = 450;
    for (const float inset : {160.0f, 200.0f, 250.0f}) {
        SCOPED_TRACE(inset);
        const Drawn* box = FindBox(c, x1 + 160, y0 + inset, x1 + L - 160, y0 + W - inset);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->pen.style, LineStyle::Solid);
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// What the last painting drew, from its clearing of the surface on.
std::vector<Drawn> LastPainting(const RecordingCanvas& c)
{
    const std::vector<Drawn>& all = c.Recorded();
    auto from = all.end();
    while (from != all.begin() && (from - 1)->kind != Primitive::Clear) --from;
    return {from == all.begin() ? from : from - 1, all.end()};
}

// The view list has no handler: a switch shows at the next painting, with no
// new layout in between. Each view is painted from the unit alone, the same
// as when the unit was laid out in it, whatever the surface showed before.
TEST(CompactDrawing, EachViewIsPaintedTheSameWhicheverViewWasLaidOutAndPaintedBefore)
{
    for (const int view : {1, 0}) {
        SCOPED_TRACE(view);
        Model switched = OneTierCompactUnit(1 - view);
        RecordingCanvas c(1000, 500);
        ASSERT_TRUE(PaintUnit(switched, c));
        switched.view.main.Combo6.ListIndex = view;
        ASSERT_TRUE(PaintUnit(switched, c));
        const RecordingCanvas alone = PaintedCompact(OneTierCompactUnit(view));
        EXPECT_EQ(c.CurrentScale(), alone.CurrentScale());
        const std::vector<Drawn> seen = LastPainting(c), expected = LastPainting(alone);
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t k = 0; k < seen.size(); ++k) {
            const Drawn &a = seen[k], &b = expected[k];
            EXPECT_TRUE(a.kind == b.kind && a.text == b.text && test::Near(a.x1, b.x1) && test::Near(a.y1, b.y1) &&
                        test::Near(a.x2, b.x2) && test::Near(a.y2, b.y2))
                << k << ": " << a.text << " (" << a.x1 << ", " << a.y1 << ") vs " << b.text << " (" << b.x1 << ", " << b.y1 << ")";
        }
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// The bottom view's height line right of the unit and the width line left of
// it span the casings as drawn (450 to 1150), and the feet's line runs on
// from the casings' bottom.
TEST(CompactDrawing, TheBottomViewsDimensionsSpanTheCasingsAsDrawn)
{
    const RecordingCanvas c = PaintedCompact(OneTierCompactUnit(1));
    ASSERT_NE(FindBox(c, 621, 450, 1100, 1150), nullptr);
    int spanning = 0;
    bool feet = false;
    for (const Drawn& d : c.OfKind(Primitive::Line)) {
        if (!test::Near(d.x1, d.x2) || (d.x1 > 0 && d.x1 < 1900)) continue;
        if (test::Near(std::min(d.y1, d.y2), 450) && test::Near(std::max(d.y1, d.y2), 1150)) ++spanning;
        if (test::Near(std::min(d.y1, d.y2), 1150) && test::Near(std::max(d.y1, d.y2), 1200)) feet = true;
    }
    EXPECT_EQ(spanning, 2) << "the height line on the right, the width line on the left";
    EXPECT_TRUE(feet);
}

} // namespace
} // namespace qo
