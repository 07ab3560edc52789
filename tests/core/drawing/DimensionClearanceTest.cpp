// The dimensions and end arrows of the unit drawings stand clear of the
// drawing's lines, measured in the font a printed sheet draws them in: no
// dimension text crosses a line, no text but a section number hides what is
// under it, the end arrows keep away from the casing and from the vertical
// dimension beside the unit, and the tile style leaves out the filter class
// that its pictogram covers. Sectional (line and tile style, two tiers) and
// compact (side and bottom view) drawings, on the screen's surface and on the
// drawing boxes of the one-page and the two-page sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/drawing/ReferenceUnits.h"
#include "core/sheets/PageLayout.h"
#include "core/support/SheetFontCanvas.h"
#include "drawing/PaintUnit.h"
#include "drawing/UnitSketch.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {

struct DrawingCase {
    std::string name;
    Model m;
};

// The two-tier unit with a class filter (code 7) second, in the line style
// or in the grey edition's tile style.
Model TwoTierUnit(int office)
{
    Model m = test::EighteenSectionTwoTierUnit();
    m.sections.SecType[2] = 7;
    m.unit.OfficeIdx = static_cast<std::uint8_t>(office);
    return m;
}

std::vector<DrawingCase> DrawingCases()
{
    std::vector<DrawingCase> cases;
    cases.push_back({"sectional, line style", TwoTierUnit(0)});
    cases.push_back({"sectional, tile style", TwoTierUnit(5)});
    // The upper tier ending in a filter: its inlet arrow at the right.
    Model inletRight = TwoTierUnit(5);
    inletRight.sections.SecType[inletRight.sections.TierLast[1]] = 3;
    cases.push_back({"sectional, inlet at the upper right", inletRight});
    Model fan; // one low fan section, as the default unit
    test::Compose(fan, {{13, 0}});
    DrawU2(fan);
    cases.push_back({"sectional, one section", fan});
    for (int view : {0, 1}) {
        Model m = test::OneTierCompactUnit(view);
        m.sections.EndCode[0][0] = 0; // no end element: the inlet arrow stands at the casing
        cases.push_back({view == 0 ? "compact side" : "compact bottom", m});
    }
    return cases;
}

// A line crosses the box when a part of it lies inside.
bool Crosses(const Drawn& line, const Drawn& box)
{
    double t0 = 0, t1 = 1;
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const double left = std::min(box.x1, box.x2), right = std::max(box.x1, box.x2);
    const double top = std::min(box.y1, box.y2), bottom = std::max(box.y1, box.y2);
    const auto clip = [&](double p, double q) {
        if (p == 0) return q > 0;
        const double r = q / p;
        if (p < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        return t0 < t1;
    };
    return clip(-dx, line.x1 - left) && clip(dx, right - line.x1) && clip(-dy, line.y1 - top) &&
           clip(dy, bottom - line.y1);
}

bool Arrow(const Drawn& d) { return d.colour == Colour(kBlue) || d.colour == Colour(kRed); }

struct UnmarkedDrawing {
    test::SheetFontCanvas c;
    UnmarkedDrawing(const Model& m, int width, int height) : c(width, height) { PaintUnit(m, c, SelectionMark::Hidden); }
};

constexpr std::pair<int, int> kSurfaces[] = {{1200, 600}, {1025, 314}, {733, 277}};

TEST(DimensionClearance, NoDimensionTextCrossesALineOrHidesOne)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (const DrawingCase& k : DrawingCases())
        for (const auto& [width, height] : kSurfaces) {
            SCOPED_TRACE(k.name + " " + std::to_string(width));
            UnmarkedDrawing d(k.m, width, height);
            const std::vector<Drawn> texts = d.c.OfKind(Primitive::Text);
            for (std::size_t a = 0; a < texts.size(); ++a)
                for (std::size_t b = a + 1; b < texts.size(); ++b) {
                    const Drawn &i = texts[a], &j = texts[b];
                    const bool meet = std::min(i.x2, j.x2) > std::max(i.x1, j.x1) && std::min(i.y2, j.y2) > std::max(i.y1, j.y1);
                    EXPECT_FALSE(meet && (i.font.size == 7 || j.font.size == 7)) << i.text << " | " << j.text;
                }
            for (const Drawn& text : texts) {
                // Only a section number and a symbol's label stand on a box of their own.
                if (!text.font.transparent) {
                    EXPECT_TRUE(text.font.size == 10 || text.text == "DX" || text.text.starts_with("EU-")) << text.text;
                }
                if (text.font.size != 7) continue; // the dimensions' font
                for (const Drawn& line : d.c.OfKind(Primitive::Line))
                    EXPECT_FALSE(Crosses(line, text)) << text.text << " crosses " << line.x1 << "," << line.y1
                                                      << " .. " << line.x2 << "," << line.y2;
            }
        }
}

// The units whose labels stand over their symbols: an R22 cooler ("DX"),
// a class filter ("EU-5") beside a heater, one and two tiers, the latter
// with the rotary regenerator across both; and the drawings above.
std::vector<DrawingCase> LabelledCases()
{
    std::vector<DrawingCase> cases;
    for (int office : {0, 3, 5})
        for (int langEng : {0, 1}) {
            const std::string edition = " edition " + std::to_string(office) + (langEng == 1 ? " en" : " ru");
            Model one;
            test::Compose(one, {{5, 0}, {3, 0}, {12, 0}, {11, 0}, {13, 0}, {15, 0}});
            DrawU2(one);
            one.sections.SecType[2] = 7;
            Model two = TwoTierUnit(office);
            two.sections.SecType[5] = 11;
            for (Model* m : {&one, &two}) {
                m->unit.OfficeIdx = static_cast<std::uint8_t>(office);
                m->unit.LangEng = static_cast<std::uint8_t>(langEng);
            }
            cases.push_back({"one tier" + edition, one});
            cases.push_back({"two tiers" + edition, two});
        }
    for (DrawingCase& k : DrawingCases()) cases.push_back(std::move(k));
    return cases;
}

TEST(DimensionClearance, EveryLabelStandsClearOfTheDrawingsLinesAndSymbols)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (const DrawingCase& k : LabelledCases())
        for (const auto& [width, height] : kSurfaces) {
            SCOPED_TRACE(k.name + " " + std::to_string(width));
            UnmarkedDrawing d(k.m, width, height);
            const test::PageContents contents = test::ContentsOf(d.c);
            EXPECT_EQ(test::TextsCrossedByShapes(contents), std::vector<std::string>{});
            EXPECT_EQ(test::TextsTooClose(contents), std::vector<std::string>{});
        }
}

TEST(DimensionClearance, EndArrowsKeepAwayFromTheCasingAndTheHeightLine)
{
    for (const DrawingCase& k : DrawingCases())
        for (const auto& [width, height] : kSurfaces) {
            SCOPED_TRACE(k.name + " " + std::to_string(width));
            UnmarkedDrawing d(k.m, width, height);
            const SectionList& s = k.m.sections;
            // The overall height's line: the longest black vertical line right of the unit.
            double heightLine = 0, longest = 0;
            for (const Drawn& l : d.c.OfKind(Primitive::Line))
                if (l.colour == Colour(kBlack) && l.x1 == l.x2 && l.x1 > OverallSpan(k.m).xmax && std::abs(l.y2 - l.y1) > longest) {
                    longest = std::abs(l.y2 - l.y1);
                    heightLine = l.x1;
                }
            ASSERT_GT(longest, 0);
            for (int t = 0; t <= s.TwoTier; ++t) {
                const int first = s.TierFirst[static_cast<std::size_t>(t)], last = s.TierLast[static_cast<std::size_t>(t)];
                if (first == 0) continue;
                const double xl = s.SecX1[static_cast<std::size_t>(first)], xr = s.SecX2[static_cast<std::size_t>(last)];
                const double top = s.SecY1[static_cast<std::size_t>(first)], bottom = s.SecY2[static_cast<std::size_t>(first)];
                for (const Drawn& a : d.c.OfKind(Primitive::Line)) {
                    const double x1 = std::min(a.x1, a.x2), x2 = std::max(a.x1, a.x2);
                    if (!Arrow(a) || std::min(a.y1, a.y2) < top || std::max(a.y1, a.y2) > bottom) continue;
                    if (x1 >= xr) {
                        EXPECT_GE(x1 - xr, 50) << "right of tier " << t;
                    }
                    if (x2 <= xl) {
                        EXPECT_GE(xl - x2, 50) << "left of tier " << t;
                    }
                    EXPECT_GE(heightLine - x2, 150) << "tier " << t;
                }
            }
        }
}

TEST(DimensionClearance, TheTileStyleLeavesOutTheFilterClassItsPictogramCovers)
{
    for (const auto& [office, shown] : {std::pair{0, true}, std::pair{5, false}}) {
        UnmarkedDrawing d(TwoTierUnit(office), 1200, 600);
        EXPECT_EQ(d.c.FindText("EU-5") != nullptr, shown) << office;
    }
}

} // namespace
} // namespace qo
