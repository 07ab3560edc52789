#include <gtest/gtest.h>

#include "core/drawing/DrawingProbe.h"
#include "drawing/AirPaths.h"
#include "drawing/SectionalDrawing.h"
#include "drawing/SectionalSymbols.h"
#include "drawing/Symbols.h"

namespace qo {
namespace {

using test::FindBox;
using test::FindLine;

// Sections placed by hand: code, tier, stream, x start, length; height 1000.
struct Hand {
    int code, tier, stream;
    float x, length;
};

Model HandUnit(const std::vector<Hand>& sections)
{
    Model m;
    m.sections.NSec = static_cast<std::uint8_t>(sections.size());
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const auto i = k + 1;
        const Hand& h = sections[k];
        m.sections.SecType[i] = static_cast<std::uint8_t>(h.code);
        m.sections.SecTier[i] = static_cast<std::uint8_t>(h.tier);
        m.sections.SecStream[i] = static_cast<std::uint8_t>(h.stream);
        m.sections.SecSide[i] = static_cast<std::uint8_t>(h.stream);
        m.sections.SecX1[i] = h.x;
        m.sections.SecL[i] = h.length;
        m.sections.SecX2[i] = h.x + h.length;
        m.sections.SecH[i] = h.tier == 2 ? 2000.0f : 1000.0f;
    }
    return m;
}

TEST(SectionalSymbols, DampersBetweenTheTiersKeepTheirFixedShift)
{
    Model m = HandUnit({{13, 0, 0, 0, 1100}, {45, 2, 0, 1100, 1500}});
    m.sections.FanPos[0] = 1;
    RecordingCanvas c;
    UnitSketch s(m, c);
    s.Take(1, 0);
    DrawSectionalSymbol(s); // an earlier section's connection distance plays no part
    s.Take(2, -1000);
    DrawSectionalSymbol(s);
    const float left = 1100 + 1500 / 22.0f, mid = 0 + 1000;
    EXPECT_NE(FindBox(c, left, mid, left + 1500 / 1.1f, mid - 100), nullptr);
    EXPECT_LE(left + 1500 / 1.1f, 2600) << "the box stays inside the section";
    int pivots = 0;
    for (const Drawn& d : c.OfKind(Primitive::Circle)) pivots += d.radius == 30 ? 1 : 0;
    EXPECT_EQ(pivots, 3);
}

TEST(SectionalSymbols, ExhaustFanPanelFollowsTheRecoveryCode)
{
    struct Case {
        int recovery;
        bool atStart;
    };
    for (const Case& k : {Case{0, true}, Case{42, true}, Case{43, false}, Case{56, false}}) {
        SCOPED_TRACE(k.recovery);
        Model m = HandUnit({{14, 1, 1, 0, 1100}, {k.recovery == 0 ? 3 : k.recovery, 2, 0, 1100, 1500}});
        m.sections.PosRec = k.recovery == 0 ? 0 : 2;
        RecordingCanvas c;
        UnitSketch s(m, c);
        s.Take(1, 0);
        DrawFanSymbol(s, 3.4f, 5);
        const float x = k.atStart ? 0.0f : 1100.0f - 75;
        const Drawn* panel = FindBox(c, x, 1000, x + 75, 2000);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->fill.pattern, FillPattern::DiagonalCross);
    }
}

TEST(SectionalSymbols, DirectExpansionCoolerPrintsDx)
{
    for (int code : {9, 10, 11}) {
        SCOPED_TRACE(code);
        Model m = HandUnit({{code, 0, 0, 0, 1000}});
        RecordingCanvas c;
        UnitSketch s(m, c);
        s.Take(1, 0);
        DrawSectionalSymbol(s);
        EXPECT_EQ(c.FindText("DX") != nullptr, code != 10);
        const float cx = code == 9 ? 1000 / 1.4f - 1000 / 7.0f + 1000 / 2.7f / 2 : 1000 / 3.5f - 1000 / 7.0f + 1000 / 1.4f / 2;
        const Drawn* minus = FindLine(c, cx - 70, 1500, cx + 70, 1500);
        ASSERT_NE(minus, nullptr);
        EXPECT_EQ(minus->colour, Colour(QbColor::LightBlue));
    }
}

TEST(SectionalSymbols, FilterClassTextsByCode)
{
    struct Case {
        int code;
        const char* text;
    };
    for (const Case& k : {Case{7, "EU-5"}, Case{23, "EU-7"}, Case{58, "EU-8"}, Case{59, "EU-9"}, Case{3, nullptr}}) {
        SCOPED_TRACE(k.code);
        Model m = HandUnit({{k.code, 0, 0, 0, 1000}});
        RecordingCanvas c;
        UnitSketch s(m, c);
        s.Take(1, 0);
        DrawSectionalSymbol(s);
        if (k.text) EXPECT_EQ(c.Texts(), std::vector<std::string>{k.text});
        else EXPECT_TRUE(c.Texts().empty());
    }
}

TEST(SectionalSymbols, AShortSectionKeepsItsClassTextAndPictogramsWithinItself)
{
    // 20 mm a pixel: the class text of a 400 mm filter is wider than the room right of its zigzag.
    Model m = HandUnit({{7, 0, 0, 0, 400}, {12, 0, 0, 400, 300}});
    RecordingCanvas c;
    c.Scale(0, 0, 20000, 20000);
    UnitSketch s(m, c);
    s.Take(1, 0);
    DrawSectionalSymbol(s);
    const Drawn* text = c.FindText("EU-5");
    ASSERT_NE(text, nullptr);
    EXPECT_GE(text->x1, s.inset);
    EXPECT_LE(text->x2, 400 + 1e-3);
    // The tile style: pictograms of the 300 mm heater stay within its casing, as large as it takes them.
    s.tiles = true;
    s.T = 367;
    s.Take(2, 0);
    DrawSectionalSymbol(s);
    const std::vector<Drawn> pictures = c.OfKind(Primitive::Picture);
    ASSERT_FALSE(pictures.empty());
    for (const Drawn& p : pictures) {
        EXPECT_GE(p.x1, 400 + s.inset - 1e-3) << p.text;
        EXPECT_LE(p.x2, 700 + 1e-3) << p.text;
        EXPECT_NEAR(p.x2 - p.x1, p.y2 - p.y1, 1e-3) << p.text; // still square
    }
}

// A filter 600 mm high and 500 mm long with its class and its number, at
// a scale (mm a pixel of a 1000-pixel surface) where the fonts are small
// against the section, and at one where the number's box reaches the
// section's middle: the class stands over the middle where the number leaves
// it free, else right under the number, above the bottom panel.
TEST(SectionalSymbols, AFiltersClassStandsClearOfItsNumberWithinItsCasing)
{
    struct Case {
        double mmPerPixel;
        bool centred;
    };
    for (const Case& k : {Case{2, true}, Case{16, false}}) {
        SCOPED_TRACE(k.mmPerPixel);
        Model m = HandUnit({{7, 0, 0, 0, 500}});
        m.sections.SecH[1] = 600;
        RecordingCanvas c;
        c.Scale(0, 0, 1000 * k.mmPerPixel, 1000 * k.mmPerPixel);
        c.font.size = 6.75;
        UnitSketch s(m, c);
        s.Take(1, 0);
        DrawSectionalSymbol(s);
        DrawNumber(s);
        const Drawn* cls = c.FindText("EU-5");
        const Drawn* number = c.FindText(" 1 ");
        ASSERT_TRUE(cls && number);
        const double middle = s.y0 + 300;
        if (k.centred) EXPECT_NEAR((cls->y1 + cls->y2) / 2, middle, 1e-3);
        else EXPECT_NEAR(cls->y1, number->y2, 1e-3);
        const bool apart = cls->y1 >= number->y2 - 1e-3 || cls->x1 >= number->x2 - 1e-3;
        EXPECT_TRUE(apart) << "class " << cls->y1 << ".." << cls->y2 << ", number " << number->y1 << ".." << number->y2;
        EXPECT_LE(cls->y2, s.y0 + 600 - kCasingPanel + 1e-3);
        EXPECT_GE(cls->x1, s.inset);
        EXPECT_LE(cls->x2, 500 + 1e-3);
    }
}

// The spray humidifier's pipes and their three rows of spray arrows stand
// inside its casing, above its bottom panel (the pipes rise from the
// casing's foot), in the casing heights of the
// sizes 6, 8, 12 and 25: the rows come closer in a low casing.
TEST(SectionalSymbols, TheSprayRowsStayInsideTheHumidifier)
{
    for (const float height : {600.0f, 800.0f, 1000.0f, 1400.0f}) {
        Model m = HandUnit({{62, 0, 0, 0, 1200}});
        m.sections.SecH[1] = height;
        RecordingCanvas c;
        c.Scale(0, 0, 20000, 20000);
        UnitSketch s(m, c);
        s.Take(1, 0);
        DrawSectionalSymbol(s);
        for (const Drawn& l : c.OfKind(Primitive::Line))
            for (const double y : {l.y1, l.y2})
                EXPECT_TRUE((y >= s.y0 - 1e-3 && y <= s.y0 + height - kCasingPanel + 1e-3) || y == s.y0 + height)
                    << height << ": " << y;
    }
}

TEST(TierArrows, RecoveryCodeColoursTheUpperTierArrowsRed)
{
    // Lower tier 1..2 (supply), upper tier 3..4 carried by the supply stream
    // too; a rotary regenerator (44) spans both tiers.
    Model m = HandUnit({{3, 0, 0, 0, 1000}, {13, 0, 0, 1000, 1100}, {13, 1, 0, 0, 1100}, {3, 1, 0, 1100, 1000}});
    m.sections.TierFirst = {1, 3};
    m.sections.TierLast = {2, 4};
    m.sections.NSec = 5;
    m.sections.SecType[5] = 44;
    m.sections.PosRec = 5;
    RecordingCanvas c;
    UnitSketch s(m, c);
    DrawTierArrows(s, 1, 500);
    // The inlet at the right, its tip 100 mm clear of the casing, and the
    // outlet at the left of the upper tier.
    const Drawn* inlet = FindLine(c, 2200, 500, 2500, 500);
    const Drawn* outlet = FindLine(c, -50, 500, -350, 500);
    ASSERT_NE(inlet, nullptr);
    ASSERT_NE(outlet, nullptr);
    EXPECT_EQ(inlet->colour, Colour(QbColor::LightRed));
    EXPECT_EQ(outlet->colour, Colour(QbColor::LightRed));
    EXPECT_EQ(c.Count(Primitive::Line), 6u);
}

TEST(TierArrows, EndSectionsSuppressTheirArrows)
{
    struct Case {
        int first, last, stream;
        std::size_t lines;
    };
    // Supply: inlet left and outlet right; a top intake (6) or a fan with its
    // outlet (2, 14) at an end leaves that end without an arrow; an exhaust
    // tier ending in a fan of code 14 keeps its inlet at the right only.
    for (const Case& k : {Case{3, 13, 0, 6}, Case{6, 13, 0, 3}, Case{3, 14, 0, 3}, Case{25, 14, 0, 0}, Case{14, 3, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << k.first << "-" << k.last << " stream " << k.stream);
        Model m = HandUnit({{k.first, 0, k.stream, 0, 1000}, {k.last, 0, k.stream, 1000, 1000}});
        m.sections.TierFirst = {1, 0};
        m.sections.TierLast = {2, 0};
        RecordingCanvas c;
        UnitSketch s(m, c);
        DrawTierArrows(s, 0, 500);
        EXPECT_EQ(c.Count(Primitive::Line), k.lines);
    }
}

TEST(SectionArrows, MixingSectionTakesAirFromTopBeforeTheFan)
{
    Model m = HandUnit({{5, 0, 0, 0, 1000}, {13, 0, 0, 1000, 1100}, {5, 0, 0, 2100, 1000}});
    m.sections.FanPos[0] = 2;
    for (const auto& [pos, down] : {std::pair{1, true}, std::pair{3, false}}) {
        RecordingCanvas c;
        UnitSketch s(m, c);
        s.Take(pos, 0);
        DrawSectionArrow(s);
        const float x = down ? m.sections.SecX1[pos] + 500 : m.sections.SecX2[pos] - 500;
        // The tip: at the bottom (down) or at the top (up) of the shaft.
        EXPECT_NE(FindLine(c, x, down ? 1000 - 210 : 1000 - 430, x - 50, 1000 - 340), nullptr) << pos;
    }
}

} // namespace
} // namespace qo
