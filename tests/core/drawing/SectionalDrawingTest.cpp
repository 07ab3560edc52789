/*
 * Each test builds a size-12 sectional unit with test::Compose and redraws it with DrawU2, the
 * same order the window uses. It then paints the unit onto a RecordingCanvas through PaintUnit and
 * looks up the recorded boxes, lines, circles, texts and pictures by their world coordinates in
 * millimetres. The lower tier's casings start at y 1000, so most expected positions are worked out
 * from SecX1, SecL and SecH plus fixed offsets. A few tests instead change the model so that
 * PaintUnit refuses to paint or throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/drawing/DrawingProbe.h"
#include "core/drawing/ReferenceUnits.h"
#include "core/unit/UnitFixture.h"
#include "drawing/DrawingFit.h"
#include "drawing/Gabarit.h"
#include "drawing/PaintUnit.h"
#include "unit/DrawU2.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {

using test::FindBox;
using test::FindCircle;
using test::FindLine;
using test::Near;

// A sectional unit of size 12 laid out and redrawn as the window would.
Model Unit(const std::vector<test::Placed>& sections)
{
    Model m;
    test::Compose(m, sections);
    // The tests rely on DrawU2 running after Compose: it sets the positions checked below, such as
    // SecY1 of 1000, and writes the overall length into Text5.
    DrawU2(m);
    return m;
}

// Filter, heater, fan: 0..1000, 1000..2000, 2000..3100 mm on the lower tier.
Model FilterHeaterFan() { return Unit({{3, 0}, {12, 0}, {13, 0}}); }

// The paint is checked with EXPECT rather than ASSERT, so a failed paint still returns the canvas
// and the caller's lookups report what is missing.
RecordingCanvas PaintedSectional(const Model& m, int width = 1200, int height = 600)
{
    RecordingCanvas c(width, height);
    EXPECT_TRUE(PaintUnit(m, c));
    return c;
}

TEST(SectionalDrawing, EachSectionHasItsCasingPanelsAndNumber)
{
    Model m = FilterHeaterFan();
    m.sections.CurSec = 2;
    const RecordingCanvas c = PaintedSectional(m);
    const SectionList& s = m.sections;
    ASSERT_EQ(s.SecY1[1], 1000);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // The casing is inset 55 mm at the section's start and runs to its end. For the filter at
        // 0..1000 this gives x 55..1000 and y 1000..1000+SecH.
        const float x1 = s.SecX1[i] + 55, x2 = s.SecX1[i] + s.SecL[i], top = 1000, bottom = 1000 + s.SecH[i];
        // Only the current section, set to 2 above, is outlined in LightRed; the others stay
        // black.
        const Colour outline = i == 2 ? Colour(QbColor::LightRed) : Colour(QbColor::Black);
        const Drawn* casing = FindBox(c, x1, top, x2, bottom);
        ASSERT_NE(casing, nullptr);
        EXPECT_EQ(casing->colour, outline);
        EXPECT_EQ(casing->pen.width, 2);
        EXPECT_EQ(casing->fill.pattern, FillPattern::Transparent);
        // There are two 45 mm panels per section, one inside the casing's bottom edge and one
        // inside its top edge.
        for (const Drawn* panel : {FindBox(c, x1, bottom, x2, bottom - 45), FindBox(c, x1, top, x2, top + 45)}) {
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->fill.pattern, FillPattern::DiagonalCross);
            EXPECT_EQ(panel->colour, outline) << "line-style panels turn red with the selection";
        }
        const Drawn* number = c.FindText(" " + std::to_string(i) + " ");
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(Near(number->x1, x1) && Near(number->y1, s.SecY1[i] + 55));
        EXPECT_EQ(number->colour, Colour(QbColor::LightBlue)) << "the number keeps the supply colour";
        EXPECT_FALSE(number->font.transparent);
        // The base frame of a size-12 unit without a humidifier.
        EXPECT_NE(FindBox(c, x1, bottom, x2, bottom + 120), nullptr);
    }
}

TEST(SectionalDrawing, SymbolsOfFilterHeaterAndFan)
{
    const Model m = FilterHeaterFan();
    const RecordingCanvas c = PaintedSectional(m);
    const SectionList& s = m.sections;
    const float H = s.SecH[1], yc = 1000 + H / 2;

    // Filter (code 3): the divider and a zigzag L/2.16 wide starting at L/2.3.
    const float L1 = s.SecL[1], x1 = s.SecX1[1];
    // The filter's divider stands at L/2.1: for the 1000 mm filter, at x 476.2.
    EXPECT_NE(FindLine(c, x1 + L1 / 2.1f, 1000, x1 + L1 / 2.1f, 1000 + H), nullptr);
    // The zigzag's first stroke runs from x 434.8 (L/2.3) to 897.8 (L/2.3 + L/2.16), falling H/6.
    EXPECT_NE(FindLine(c, x1 + L1 / 2.3f, 1000, x1 + L1 / 2.3f + L1 / 2.16f, 1000 + H / 6), nullptr);

    // Heater (code 12): box and circle round the coil's middle, red plus.
    const float L2 = s.SecL[2], xa = s.SecX1[2] + L2 / 3.5f - L2 / 7, cx = xa + L2 / 1.4f / 2;
    EXPECT_NE(FindBox(c, xa, 1070, xa + L2 / 1.4f, 1000 + H - 90), nullptr);
    ASSERT_NE(FindCircle(c, cx, yc, 160), nullptr);
    const Drawn* plus = FindLine(c, cx, yc - 70, cx, yc + 70);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->colour, Colour(QbColor::LightRed));
    EXPECT_EQ(plus->pen.width, 5);

    // Fan (code 13): the wheel of L/3.4 shifted 5 mm, chevron to the right.
    const float L3 = s.SecL[3], fx = s.SecX1[3] + L3 / 2 + 5, r = L3 / 3.4f;
    EXPECT_NE(FindCircle(c, fx, yc, r), nullptr);
    EXPECT_NE(FindLine(c, fx - L3 / 5.5f, yc - H / 7, fx + r, yc - H / 18), nullptr);
}

// Every wheel and coil circle stands inside its section's casing, between
// the 45 mm top and bottom panels: the default unit's fan section (1100 mm
// long, 600 mm high) as well as the taller ones, in the sectional and the
// compact views.
TEST(SectionalDrawing, EveryCircleStaysInsideItsCasing)
{
    Model lowFan = Unit({{13, 0}});
    // Length and height are overridden after the layout so that the lone fan takes the 1100 x 600
    // casing of the default unit.
    lowFan.sections.SecL[1] = 1100;
    lowFan.sections.SecH[1] = 600;
    const std::pair<const char*, Model> units[] = {{"default fan section", lowFan},
                                                   {"filter, heater, fan", FilterHeaterFan()},
                                                   {"eighteen sections", test::EighteenSectionTwoTierUnit()},
                                                   {"compact side", test::OneTierCompactUnit(0)},
                                                   {"compact bottom", test::OneTierCompactUnit(1)}};
    for (const auto& [name, m] : units) {
        SCOPED_TRACE(name);
        const RecordingCanvas c = PaintedSectional(m);
        std::vector<const Drawn*> casings;
        // Casings are told apart from the other boxes by the 2-pixel pen and the transparent fill
        // they get in the first test.
        for (const Drawn& d : c.Recorded())
            if (d.kind == Primitive::Box && d.pen.width == 2 && d.fill.pattern == FillPattern::Transparent) casings.push_back(&d);
        for (const Drawn& circle : c.OfKind(Primitive::Circle)) {
            // Circles of radius 30 or less are the damper blade pivots and are not held to the
            // panel margins.
            if (circle.radius <= 30) continue; // the pivots of the damper blades
            for (const Drawn* casing : casings) {
                // Box corners may be recorded in either order, so the edges are normalised first.
                // Each circle is then checked only against the casings that contain its centre.
                const double top = std::min(casing->y1, casing->y2), bottom = std::max(casing->y1, casing->y2);
                const double left = std::min(casing->x1, casing->x2), right = std::max(casing->x1, casing->x2);
                if (circle.x1 < left || circle.x1 > right || circle.y1 < top || circle.y1 > bottom) continue;
                EXPECT_GE(circle.y1 - circle.radius, top + 45 - 0.01) << "circle at x " << circle.x1;
                EXPECT_LE(circle.y1 + circle.radius, bottom - 45 + 0.01) << "circle at x " << circle.x1;
            }
        }
    }
}

TEST(SectionalDrawing, SupplyTierHasAnInletArrowLeftAndAnOutletArrowRight)
{
    const Model m = FilterHeaterFan();
    const RecordingCanvas c = PaintedSectional(m);
    const float yc = 1000 + m.sections.SecH[3] / 2, xl = m.sections.SecX1[1], xr = m.sections.SecX2[3];
    // The inlet shaft runs from 400 to 100 mm left of the first section, at the fan section's mid
    // height. Its head stroke rises 70 mm over 150 mm.
    const Drawn* inlet = FindLine(c, xl - 100, yc, xl - 400, yc);
    ASSERT_NE(inlet, nullptr);
    EXPECT_EQ(inlet->colour, Colour(QbColor::LightBlue));
    EXPECT_EQ(inlet->pen.width, 3);
    EXPECT_NE(FindLine(c, xl - 100, yc, xl - 250, yc - 70), nullptr);
    // The outlet starts 50 mm right of the last section's end and is 300 mm long, with its head at
    // the far end.
    const Drawn* outlet = FindLine(c, xr + 50, yc, xr + 350, yc);
    ASSERT_NE(outlet, nullptr);
    EXPECT_EQ(outlet->colour, Colour(QbColor::LightBlue));
    EXPECT_NE(FindLine(c, xr + 200, yc + 70, xr + 350, yc), nullptr);
}

TEST(SectionalDrawing, DimensionChainAndOverallLength)
{
    const Model m = FilterHeaterFan();
    EXPECT_EQ(m.view.main.Text5.Text, "3.1") << "the redraw writes the overall length in metres";
    const RecordingCanvas c = PaintedSectional(m);
    const float yd = 1000 + m.sections.SecH[1] + 350, x = m.sections.SecX1[1];
    // That makes 3 + 3 + 1 + 2 + 1 = 10 texts for this three-section unit, with nothing else
    // written.
    EXPECT_EQ(c.Texts().size(), 3u + 3u + 1u + 2u + 1u) << "numbers, lengths, overall length, size in two lines, frame";
    for (const char* length : {" 1000 ", " 1100 ", " 3100 "}) EXPECT_NE(c.FindText(length), nullptr) << length;
    EXPECT_NE(c.FindText("   120"), nullptr);
    // The drawn height, and under it the fan's width, numbers without blanks before them.
    const Drawn* height = c.FindText("1000");
    const Drawn* width = c.FindText(" x1400(b)");
    ASSERT_NE(height, nullptr);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->x1, height->x1);
    EXPECT_GT(width->y1, height->y1);
    // The chain is shifted 27.5 mm; the overall length runs 200 mm below it.
    EXPECT_NE(FindLine(c, x + 27.5, yd, x + 1027.5, yd), nullptr);
    EXPECT_NE(FindLine(c, x + 27.5, yd + 200, x + 3127.5, yd + 200), nullptr);
    // The second section ends at 2000, so its tick is the 45° stroke through 2027.5 that reaches
    // 50 mm either side.
    EXPECT_NE(FindLine(c, x + 1977.5, yd + 50, x + 2077.5, yd - 50), nullptr) << "tick at the end of the second section";
}

TEST(SectionalDrawing, ScaleFitsTheUnitWithEqualScalesOnBothAxes)
{
    const Model m = FilterHeaterFan();
    for (const auto& [w, h] : {std::pair{1200, 300}, std::pair{800, 800}}) {
        SCOPED_TRACE(w);
        const RecordingCanvas c = PaintedSectional(m, w, h);
        // The same millimetres a pixel on both axes means that width and height scale in the
        // surface's own ratio.
        EXPECT_NEAR(c.ScaleWidth() / w, c.ScaleHeight() / h, 1e-6);
        // The sections and their margins are inside the picture.
        const float left = m.sections.SecX1[1], bottom = m.sections.SecY2[1];
        // The required margins are at least 1000 mm left of the unit, 1600 above y 1000, 1700
        // below the casing's foot and 1400 beyond the 3100 mm length.
        EXPECT_LE(c.ScaleLeft(), left - 1000 + 0.01);
        EXPECT_LE(c.ScaleTop(), 1000 - 1600 + 0.01);
        EXPECT_GE(c.ScaleTop() + c.ScaleHeight(), bottom + 1700 - 0.01);
        EXPECT_GE(c.ScaleLeft() + c.ScaleWidth(), left - 1000 + 3100 + 1400);
    }
}

TEST(SectionalDrawing, LengthBoxThatIsNoNumberFallsBackToTheFirstSection)
{
    Model m = FilterHeaterFan();
    for (const char* text : {"", "abc", "3,1"}) {
        m.view.main.Text5.Text = text;
        SCOPED_TRACE(text);
        // Text that doesn't parse falls back to 1.0, the first section's 1000 mm in metres. "3,1"
        // is read with the comma as a decimal point. Either way, the painting still succeeds.
        EXPECT_FLOAT_EQ(DrawingLengthMetres(m), std::string(text) == "3,1" ? 3.1f : 1.0f);
        RecordingCanvas c(1200, 600);
        EXPECT_TRUE(PaintUnit(m, c));
    }
}

TEST(SectionalDrawing, NothingIsPaintedWhileWindowsAreFilledOrForOtherFamilies)
{
    Model m = FilterHeaterFan();
    m.view.main.Text5.Text = "9";
    // While FormFill is set, DrawU2 leaves Text5 alone and PaintUnit returns false.
    m.run.FormFill = 1;
    DrawU2(m);
    EXPECT_EQ(m.view.main.Text5.Text, "9");
    RecordingCanvas c;
    EXPECT_FALSE(PaintUnit(m, c));
    m.run.FormFill = 0;
    // Unit type 3 is not painted either, and neither refusal records a single primitive.
    m.unit.UnitType = 3;
    EXPECT_FALSE(PaintUnit(m, c));
    EXPECT_TRUE(c.Recorded().empty());
}

// A special position beyond the per-position tables (a damaged unit) fails
// the drawing rather than reading past the tables.
TEST(SectionalDrawing, APositionBeyondTheTablesFailsTheDrawing)
{
    // Both a value just past the tables and a far larger one are tried.
    for (std::uint8_t position : {std::uint8_t{21}, std::uint8_t{200}}) {
        Model m = test::EighteenSectionTwoTierUnit();
        m.sections.PosRec = position;
        RecordingCanvas c(1200, 600);
        EXPECT_THROW(PaintUnit(m, c), std::out_of_range) << int(position);
        // PosRec is cleared, so the second throw can only come from the fan position.
        m.sections.PosRec = 0;
        m.sections.FanPos[0] = position;
        EXPECT_THROW(PaintUnit(m, c), std::out_of_range) << int(position);
    }
}

TEST(SectionalDrawing, TileStyleHasGreyPanelsAndPictograms)
{
    Model m = FilterHeaterFan();
    m.unit.OfficeIdx = 5;
    const RecordingCanvas c = PaintedSectional(m);
    // In the tile style the same 45 mm bottom panel becomes a filled dark grey box instead of a
    // cross-hatched one.
    const float x1 = m.sections.SecX1[1] + 55, x2 = m.sections.SecX2[1], bottom = 1000 + m.sections.SecH[1];
    const Drawn* panel = FindBox(c, x1, bottom, x2, bottom - 45);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->box, BoxKind::Filled);
    EXPECT_EQ(panel->colour, Colour(QbColor::DarkGray));
    // The three sections are drawn as ImageList5 pictograms instead of line symbols, so no circle
    // is drawn.
    for (const char* picture : {"ImageList5:4", "ImageList5:6", "ImageList5:1"}) EXPECT_NE(test::FindPicture(c, picture), nullptr) << picture;
    EXPECT_EQ(c.Count(Primitive::Circle), 0u) << "no wheel, no coil circle";
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(SectionalDrawing, TopConnectionAndItsHeightDimension)
{
    // A mixing section before the fan with a flexible insert on top (slot 4)
    // and a damper on its side (slot 5).
    Model m = Unit({{5, 0}, {12, 0}, {13, 0}});
    m.sections.EndCode[4][0] = 17;
    m.sections.EndCode[5][0] = 40;
    m.sections.EndOpt[4][0] = 1;
    // The damper's EndL of 300 is its height above the roof and EndH of 600 is its width, giving
    // the box y 1000..700 and x xs..xs+600.
    m.sections.EndL[5][0] = 300;
    m.sections.EndH[5][0] = 600;
    RecordingCanvas c(1200, 600);
    ASSERT_TRUE(PaintUnit(m, c));
    const SectionList& s = m.sections;
    const float x1 = s.SecX1[1], L = s.SecL[1], xs = x1 + L / 7;
    // A 25 mm hatched strip lies along the mixing section's roof, at y 975..1000.
    const Drawn* strip = test::FindBox(c, x1, 1000, x1 + L, 975);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->fill.pattern, FillPattern::DiagonalCross);
    // The insert is stacked on the damper, one 300 mm step higher, at y 700..400.
    EXPECT_NE(test::FindBox(c, xs, 700, xs + 600, 400), nullptr) << "the insert stands on the damper";
    EXPECT_NE(test::FindBox(c, xs, 1000, xs + 600, 700), nullptr) << "the damper";
    EXPECT_NE(c.FindText(" 300 "), nullptr) << "the height of the top elements";
}

TEST(SectionalDrawing, RotorWiderThanTheFanSectionIsNoted)
{
    Model m = Unit({{3, 0}, {44, 2, 1000}, {13, 1, 0}, {13, 0, 2500}, {3, 1, 2500}});
    ASSERT_EQ(m.sections.SecType[m.sections.PosRec], 44);
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    for (const auto& [language, texts] : {std::pair{0, std::vector<std::string>{"Регенер. выступает", "симметрично", "по ширине на 150мм", "b(рег)=1700мм"}},
                                          std::pair{1, std::vector<std::string>{"Rotor oversize", "symmetrical", "add width +2x150mm", "b(rot)=1700mm"}}}) {
        m.unit.LangEng = static_cast<std::uint8_t>(language);
        // Column 3 of the grid holds the widths. A 1700 mm rotor beside a 1400 mm fan sticks out
        // 150 mm on each side, which is the figure the note prints.
        grid.At(m.sections.PosRec, 3) = "1700";
        grid.At(m.sections.FanPos[0], 3) = "1400";
        RecordingCanvas c(1200, 600);
        ASSERT_TRUE(PaintUnit(m, c));
        for (const std::string& text : texts) {
            const Drawn* note = c.FindText(text);
            ASSERT_NE(note, nullptr) << text;
            // Every note line starts 100 mm right of the height dimension line, which stands
            // kHeightLine past the unit's right end.
            EXPECT_NEAR(note->x1, OverallSpan(m).xmax + kHeightLine + 100, 0.01); // right of the height line
        }
        // 1401 is only 1 mm wider than the fan, which falls under the 2 mm threshold, so no note
        // is drawn.
        grid.At(m.sections.PosRec, 3) = "1401";
        RecordingCanvas narrow(1200, 600);
        ASSERT_TRUE(PaintUnit(m, narrow));
        EXPECT_EQ(narrow.FindText(texts[0]), nullptr) << "less than 2 mm wider: no note";
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(SectionalDrawing, BaseFramesAndFeetFollowTheHumidifierAndTheSize)
{
    struct Case {
        int size;
        float filterFrame; // under the filter
        bool feet;
        const char* dimension;
    };
    // A size-12 unit sits on a 120 mm frame with feet that reach down to the 400 mm spray chamber.
    // At size 20 the frame under the filter is 400 mm deep itself and there are no feet.
    for (const Case& k : {Case{12, 120, true, "   400"}, Case{20, 400, false, "   400"}}) {
        SCOPED_TRACE(k.size);
        Model m = Unit({{3, 0}, {62, 0}, {13, 0}});
        ASSERT_EQ(m.sections.PosHum, 2);
        m.unit.SizeNo = static_cast<std::uint8_t>(k.size);
        RecordingCanvas c(1200, 600);
        ASSERT_TRUE(PaintUnit(m, c));
        const SectionList& s = m.sections;
        const float bottom = 1000 + s.SecH[1];
        EXPECT_NE(FindBox(c, s.SecX1[1] + 55, bottom, s.SecX2[1], bottom + k.filterFrame), nullptr);
        // The humidifier's 400 mm spray chamber hangs below its casing at both sizes.
        EXPECT_NE(FindBox(c, s.SecX1[2] + 55, bottom, s.SecX2[2], bottom + 400), nullptr) << "the spray chamber";
        // A foot is a 100 mm wide box from the casing's inset start, filling the 120..400 gap
        // below the frame.
        EXPECT_EQ(FindBox(c, s.SecX1[1] + 55, bottom + 120, s.SecX1[1] + 155, bottom + 400) != nullptr, k.feet);
        EXPECT_NE(c.FindText(k.dimension), nullptr);
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// A tier that ends in a strip end piece (code 38) has that end's length in
// its dimensions, at either end, like an insert or a damper.
TEST(SectionalDrawing, StripEndPieceCountsInTheEndDimension)
{
    // Slot 1 is the tier's left end and slot 2 its right. Each gets a strip end 77 mm long, so
    // that " 77 " can only come from this end's dimension.
    for (const std::size_t slot : {1u, 2u}) { // the left end, the right end
        SCOPED_TRACE(slot);
        Model m = FilterHeaterFan();
        m.sections.EndCode[slot][0] = 38;
        m.sections.EndL[slot][0] = 77;
        m.sections.EndH[slot][0] = 900;
        const RecordingCanvas c = PaintedSectional(m);
        EXPECT_NE(c.FindText(" 77 "), nullptr) << "the end length is dimensioned";
    }
}

} // namespace
} // namespace qo
