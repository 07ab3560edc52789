#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/channel/ChannelFixture.h"
#include "core/drawing/DrawingProbe.h"
#include "core/drawing/DuctCell.h"
#include "drawing/DuctFrame.h"
#include "drawing/DuctLineDrawing.h"
#include "unit/DrawU2.h"
#include "unit/DuctLineLayout.h"

namespace qo {
namespace {

using test::FindBox;
using test::FindCircle;
using test::FindLine;
using test::kCellH;
using test::kCellW;
using test::FindPicture;
using test::Near;


// A line of family `family` with the cell above and the options per
// position ({code, first option, second option}).
struct Element {
    int code, option0 = 0, option1 = 0;
};
Model Line(int family, std::initializer_list<Element> elements)
{
    Model m = test::DuctLine(family);
    m.unit.CellW = kCellW;
    m.unit.CellH = kCellH;
    int p = 0;
    for (const Element& e : elements) {
        ++p;
        m.sections.SecType[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(e.code);
        m.elements.ElmOpt[static_cast<std::size_t>(p)][0] = static_cast<std::uint8_t>(e.option0);
        m.elements.ElmOpt[static_cast<std::size_t>(p)][1] = static_cast<std::uint8_t>(e.option1);
    }
    m.sections.NSec = static_cast<std::uint8_t>(p);
    m.sections.CurSec = 0;
    return m;
}

// The worked rectangular line: damper, pocket filter, fan with two
// flexible inserts, silencer.
Model WorkedRectangular() { return Line(3, {{1}, {2, 0, 1}, {5, 2}, {6}}); }
// The worked round line: damper, water heater, electric heater, fan,
// short silencer, return valve.
Model WorkedRound() { return Line(7, {{1}, {3, 0}, {3, 1}, {5}, {6, 1}, {13}}); }

std::vector<float> RightEnds(const Model& m)
{
    std::vector<float> ends;
    for (int i = 1; i <= m.sections.NSec; ++i) ends.push_back(m.sections.SecX2[static_cast<std::size_t>(i)]);
    return ends;
}

TEST(DuctLineLayout, ExtentsOfTheWorkedLines)
{
    Model r = WorkedRectangular();
    DrawU2vov(r);
    EXPECT_FLOAT_EQ(r.sections.SecX1[1], 1.1f * kCellW);
    const std::vector<float> rectangular{550, 800, 1300, 1300 + 2 * kCellW + 2 * kCellW / 3, 1300 + 2 * kCellW + 2 * kCellW / 3 + 3 * kCellW};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(r.sections.SecX1[static_cast<std::size_t>(i)], rectangular[static_cast<std::size_t>(i - 1)], 0.01) << i;
        EXPECT_NEAR(r.sections.SecX2[static_cast<std::size_t>(i)], rectangular[static_cast<std::size_t>(i)], 0.01) << i;
    }

    // In cell widths: damper and return valve 0.9, water heater 1.4, electric 2.4,
    // fan 2.2, the short silencer 2.7; the line starts one cell in.
    Model o = WorkedRound();
    DrawU2vir(o);
    EXPECT_FLOAT_EQ(o.sections.SecX1[1], kCellW);
    const std::vector<float> round{950, 1650, 2850, 3950, 5300, 5750};
    const std::vector<float> ends = RightEnds(o);
    for (std::size_t k = 0; k < round.size(); ++k) EXPECT_NEAR(ends[k], round[k], 0.01) << k + 1;
}

TEST(DuctLineLayout, WidthsByCodeAndOption)
{
    struct Case {
        int family;
        Element element;
        float advance;
    };
    const Case cases[] = {
        {3, {2, 0, 2}, kCellW / 2},                // cassette filter
        {3, {2, 0, 0}, kCellW},                    // short pocket filter
        {3, {5, 0}, 2 * kCellW},                   // fan without inserts
        {3, {5, 1}, 2 * kCellW + kCellW / 3},      // one insert
        {6, {12, 2}, 2 * kCellW + 2 * kCellW / 3}, // the second series' fan
        {1, {10}, 5 * kCellW},                     // monoblock block
        {1, {11}, 2 * kCellW},                     // mixing box
        {3, {7}, 2 * kCellW},                      // recuperator
        {3, {13}, 0},                              // no rectangular symbol
        {7, {6, 0}, 3.4f * kCellW},                // long silencer
        {7, {4}, 0},                               // no round symbol
        {7, {7}, 0},
    };
    for (const Case& c : cases) {
        const Model m = Line(c.family, {c.element});
        EXPECT_NEAR(DuctElementAdvance(m, 1), c.advance, 0.01) << c.family << " " << c.element.code;
    }
}

TEST(DuctLineLayout, TheMiniSupplyUnitKeepsTheExtentsAsTheyWere)
{
    Model m = Line(2, {{3, 1}, {5}});
    m.sections.SecX2[1] = 77;
    const auto redraws = m.view.main.Picture2Redraws;
    DrawU2vov(m);
    EXPECT_FLOAT_EQ(m.sections.SecX2[1], 77);
    EXPECT_EQ(m.view.main.Picture2Redraws, redraws + 1);
}

// Paints the line in the kept scale, as the window does, and keeps the
// scale the frame left.
void Paint(Model& m, RecordingCanvas& c)
{
    ASSERT_TRUE(PaintDuctLine(m, c, KeptDuctScale(m)));
    m.view.main.Picture2ScaleWidth = static_cast<float>(c.ScaleWidth());
    m.view.main.Picture2ScaleHeight = static_cast<float>(c.ScaleHeight());
}

TEST(DuctLineDrawing, AGrownLineIsDrawnAgainInTheFittedScale)
{
    Model m = WorkedRectangular();
    RecordingCanvas first(1200, 480);
    Paint(m, first);
    // 4 elements: factor 1.6 over the right end; 6000 / 6613 shows as 0.9.
    const double width = 1.6 * (1300 + 2 * kCellW + 2 * kCellW / 3 + 3 * kCellW);
    EXPECT_EQ(first.Count(Primitive::Clear), 2u);
    EXPECT_NEAR(first.ScaleWidth(), width, 0.1);
    EXPECT_NEAR(first.ScaleHeight(), 2400 * width / 6000, 0.1);
    // The second drawing's row follows the new scale height.
    const double top = (2400 * width / 6000 - kCellH) / 5.5;
    EXPECT_NE(FindBox(first, 550 + 0.05 * kCellH, top, 550 + 0.05 * kCellH + kCellW / 2 - 0.03 * kCellH, top + kCellH), nullptr);

    // Drawn again in the kept scale: nothing outgrew it, one drawing.
    RecordingCanvas again(1200, 480);
    Paint(m, again);
    EXPECT_EQ(again.Count(Primitive::Clear), 1u);
    EXPECT_NEAR(again.ScaleWidth(), width, 0.1);

    // A shorter line shrinks the scale without a second drawing.
    m.sections.NSec = 3;
    RecordingCanvas shorter(1200, 480);
    Paint(m, shorter);
    EXPECT_EQ(shorter.Count(Primitive::Clear), 1u);
    EXPECT_NEAR(shorter.ScaleWidth(), 1.8 * (1300 + 2 * kCellW + 2 * kCellW / 3), 0.1);
}

TEST(DuctLineDrawing, ScaleFactorsByElementCount)
{
    const double factors[] = {1.05, 2.3, 1.8, 1.8, 1.6, 1.4, 1.1, 1.14, 1.16, 1.05, 1.05};
    Model m = Line(3, {});
    for (int n = 0; n <= 10; ++n) {
        m.sections.NSec = static_cast<std::uint8_t>(n);
        EXPECT_DOUBLE_EQ(DuctScaleFactor(m), factors[n]) << n;
    }
    m.unit.UnitType = 2;
    EXPECT_DOUBLE_EQ(DuctScaleFactor(m), 7.0);
}

// The canvas as the frame leaves it, with the scale already fitted so that
// one drawing is made.
RecordingCanvas FittedDrawing(Model m)
{
    RecordingCanvas c(1200, 480);
    Paint(m, c);
    RecordingCanvas again(1200, 480);
    Paint(m, again);
    return again;
}

double Top(const Model& m, double divisor)
{
    RecordingCanvas c(1200, 480);
    Model fitted = m;
    Paint(fitted, c);
    return (fitted.view.main.Picture2ScaleHeight - kCellH) / divisor;
}

TEST(DuctLineDrawing, RectangularSymbolsSelectionAndNumbers)
{
    Model m = WorkedRectangular();
    m.sections.CurSec = 2;
    const double T = Top(m, 5.5), Y = T + kCellH / 2, e = 0.05 * kCellH, gap = 0.03 * kCellH;
    const RecordingCanvas c = FittedDrawing(m);
    // The damper box and its blades; the selected filter's box in light red.
    const Drawn* damper = FindBox(c, 550 + e, T, 550 + e + kCellW / 2 - gap, T + kCellH);
    ASSERT_NE(damper, nullptr);
    EXPECT_EQ(damper->colour, Colour(QbColor::Black));
    EXPECT_NE(FindCircle(c, 550 + kCellW / 4, Y + kCellH / 5, kCellW / 9), nullptr);
    const Drawn* filter = FindBox(c, 800 + e, T, 800 + e + kCellW - gap, T + kCellH);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->colour, Colour(QbColor::LightRed));
    // The pockets open to the left on a supply line.
    EXPECT_NE(FindLine(c, 800, T, 800 + 0.82 * kCellW, T + kCellH / 6), nullptr);
    // The fan: a hatched insert on each side of its box.
    const Drawn* left = FindBox(c, 1300 + e, T, 1300 + e + kCellW / 3 - gap, T + kCellH);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->fill.pattern, FillPattern::DiagonalCross);
    const double body = 1300 + kCellW / 3;
    EXPECT_NE(FindBox(c, body + e, T, body + e + 2 * kCellW - gap, T + kCellH), nullptr);
    EXPECT_NE(FindBox(c, body + 2 * kCellW + e, T, body + 2 * kCellW + e + kCellW / 3 - gap, T + kCellH), nullptr);
    // The wheel: two thirds of a cell, but inside the casing, nine tenths of
    // its height across (the cell is too low for the two thirds).
    const double perX = std::abs(c.DeviceX(1) - c.DeviceX(0)), perY = std::abs(c.DeviceY(1) - c.DeviceY(0));
    const double wheel = std::min(kCellW / 1.5, 0.45 * kCellH * perY / perX);
    EXPECT_LT(wheel, kCellW / 1.5);
    EXPECT_NE(FindCircle(c, body + kCellW, Y, static_cast<float>(wheel)), nullptr);
    // Numbers half a cell left of each element's right end, above the row.
    const Drawn* one = c.FindText(" 1");
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(one->x1, 800 + e - kCellW / 2, 0.01);
    EXPECT_NEAR(one->y2, T, 0.01);
    EXPECT_NE(c.FindText(" 4"), nullptr);
    // Air to the right: arrow heads at the right end and at X0 - kCellW/5.
    const double x = 1300 + 2 * kCellW + 2 * kCellW / 3 + 3 * kCellW;
    EXPECT_NE(FindLine(c, x + kCellW / 2, Y, x + kCellW / 1.2, Y), nullptr);
    EXPECT_NE(FindLine(c, kCellW - kCellW / 5, Y, kCellW - kCellW / 3, Y - kCellH / 16), nullptr);
}

TEST(DuctLineDrawing, AnExhaustLineTurnsArrowsFiltersAndFans)
{
    Model m = WorkedRectangular();
    m.view.vov.Check6 = 1;
    const double T = Top(m, 5.5), Y = T + kCellH / 2;
    const RecordingCanvas c = FittedDrawing(m);
    EXPECT_NE(FindLine(c, 800 + kCellW, T, 800 + kCellW - 0.82 * kCellW, T + kCellH / 6), nullptr);
    const double body = 1300 + kCellW / 3;
    EXPECT_NE(FindLine(c, body + 0.7 * kCellW, Y - kCellH / 18, body + 1.5 * kCellW, Y - kCellH / 7), nullptr);
    const double x = body + 2 * kCellW + kCellW / 3 + 3 * kCellW;
    EXPECT_NE(FindLine(c, x + kCellW / 5, Y, x + kCellW / 3, Y - kCellH / 16), nullptr);
    EXPECT_NE(FindLine(c, kCellW - kCellW / 2, Y, kCellW - kCellW / 3, Y + kCellH / 16), nullptr);
}

TEST(DuctLineDrawing, ThePictogramStyleKeepsTheWidths)
{
    Model m = Line(3, {{1}, {2, 0, 2}, {3, 1}, {4, 1}, {5, 0}, {6}, {7}});
    m.unit.OfficeIdx = 5;
    const RecordingCanvas tiles = FittedDrawing(m);
    for (int n : {3, 4, 7, 9, 1, 11, 10}) EXPECT_NE(FindPicture(tiles, "ImageList5:" + std::to_string(n)), nullptr) << n;
    EXPECT_EQ(tiles.FindText("DX"), nullptr);
    Model lines = m;
    lines.unit.OfficeIdx = 0;
    const RecordingCanvas plain = FittedDrawing(lines);
    EXPECT_EQ(plain.Count(Primitive::Picture), 0u);
    EXPECT_NE(plain.FindText("DX"), nullptr);
    DrawU2vov(m);
    DrawU2vov(lines);
    EXPECT_EQ(RightEnds(m), RightEnds(lines));
}

TEST(DuctLineDrawing, AFlaggedHeaterIsHatched)
{
    Model m = Line(3, {{3, 0}, {5}});
    m.sections.SecFlagK[1] = 1;
    const double T = Top(m, 5.5), e = 0.05 * kCellH;
    const RecordingCanvas c = FittedDrawing(m);
    const Drawn* box = FindBox(c, 550 + e, T, 550 + e + kCellW - 0.03 * kCellH, T + kCellH);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->fill.pattern, FillPattern::DiagonalCross);
    const Drawn* coil = FindCircle(c, 550 + kCellW / 2, T + kCellH / 2, kCellW / 3);
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->fill.pattern, FillPattern::DiagonalCross);
}

TEST(DuctLineDrawing, MonoblockAfterAMixingBoxHasNoInletNorDamper)
{
    Model m = Line(1, {{11, 3}, {10}});
    const double T = Top(m, 5.5), e = 0.05 * kCellH, gap = 0.03 * kCellH;
    const RecordingCanvas c = FittedDrawing(m);
    const double x = 550 + 2 * kCellW;
    EXPECT_EQ(FindBox(c, x + e, T, x + e + kCellW / 3 - gap, T + kCellH), nullptr);
    EXPECT_EQ(FindBox(c, x + e + kCellW / 3, T, x + e + kCellW / 3 + kCellW / 1.8 - gap, T + kCellH), nullptr);
    // Floor-standing: the base frame starts at the block's left edge.
    EXPECT_NE(FindBox(c, x + e, T + kCellH, x + e + 5 * kCellW - gap - kCellW / 3, T + kCellH + kCellH / 9), nullptr);

    Model alone = Line(1, {{10}});
    const RecordingCanvas d = FittedDrawing(alone);
    const double T1 = Top(alone, 5.5);
    EXPECT_NE(FindBox(d, 550 + e, T1, 550 + e + kCellW / 3 - gap, T1 + kCellH), nullptr);
}

TEST(DuctLineDrawing, TheMiniSupplyUnitIsOneFixedPicture)
{
    Model m = Line(2, {{3, 0}, {5}});
    m.run.Set(Verdict::Valid);
    RecordingCanvas c(1200, 480);
    Paint(m, c);
    EXPECT_NEAR(c.ScaleWidth(), 7.0 * 550, 0.1);
    const RecordingCanvas d = FittedDrawing(m);
    EXPECT_EQ(d.FindText(" 1"), nullptr); // no numbers
    EXPECT_EQ(d.FindText("Габаритные размеры:"), nullptr);
    EXPECT_EQ(d.Count(Primitive::Line) > 0, true);
}

TEST(DuctLineDrawing, RoundOutlinesAndArt)
{
    Model m = WorkedRound();
    m.sections.CurSec = 3;
    const double T = Top(m, 5.1), y = T + kCellH / 2, mm = 0.01 * kCellH;
    const RecordingCanvas c = FittedDrawing(m);
    // The damper's flanges and body.
    EXPECT_NE(FindBox(c, kCellW + mm, y - kCellH / 4, kCellW + mm + kCellW / 5, y + kCellH / 4), nullptr);
    EXPECT_NE(FindBox(c, kCellW + mm + kCellW / 2 + kCellW / 5, y - kCellH / 4, kCellW + mm + kCellW / 2 + 2 * kCellW / 5, y + kCellH / 4), nullptr);
    // The selected electric heater's body and axis in light red, its bolt in red.
    const double x = 1650;
    const Drawn* body = FindBox(c, x + mm + kCellW / 5, y - kCellH / 2.1, x + mm + kCellW / 5 + 2 * kCellW, y - kCellH / 2.1 + kCellH / 1.3);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->colour, Colour(QbColor::LightRed));
    const Drawn* axis = FindLine(c, x + mm + kCellW / 5, y, x + mm + kCellW / 5 + 2 * kCellW, y);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->colour, Colour(QbColor::LightRed));
    // Labels stand at m + x - kCellW/2 after the advance; the row top divides by 5.1.
    const Drawn* one = c.FindText(" 1");
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(one->x1, mm + 950 - kCellW / 2, 0.01);
    EXPECT_NEAR(one->y2, T, 0.01);
    // The short silencer: 2.3 cells between its flanges, hatched strips.
    const Drawn* strip = FindBox(c, 3950 + mm + kCellW / 5, y - kCellH / 2.5, 3950 + mm + kCellW / 5 + 2.3 * kCellW, y - kCellH / 2.5 + kCellH / 5);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->fill.pattern, FillPattern::DiagonalCross);
}

TEST(DuctLineDrawing, RoundPictogramsReplaceOnlyTheArt)
{
    Model m = WorkedRound();
    m.unit.OfficeIdx = 5;
    m.view.vov.Check6 = 1;
    const double T = Top(m, 5.1), y = T + kCellH / 2, mm = 0.01 * kCellH;
    const RecordingCanvas c = FittedDrawing(m);
    for (int n : {3, 6, 7, 2, 11, 14}) EXPECT_NE(FindPicture(c, "ImageList5:" + std::to_string(n)), nullptr) << n;
    EXPECT_EQ(FindLine(c, 1650 + mm + kCellW / 5, y, 1650 + mm + kCellW / 5 + 2 * kCellW, y), nullptr); // no heater axis
    EXPECT_NE(c.FindText(" 6"), nullptr);
}

TEST(DuctLineDrawing, APictogramTheStyleDoesNotHoldIsSkipped)
{
    Model m = WorkedRound();
    RecordingCanvas c(1200, 480);
    DuctSketch s(m, c);
    s.Pictogram(0, 0, 0, 10, 10);
    s.Pictogram(20, 0, 0, 10, 10);
    s.Pictogram(19, 0, 0, 10, 10);
    ASSERT_EQ(c.Count(Primitive::Picture), 1u);
    EXPECT_EQ(c.Recorded().back().text, "ImageList5:19");
}

TEST(DuctLineDrawing, AnEmptyLineDrawsTheArrowsOnly)
{
    Model m = Line(7, {});
    const RecordingCanvas c = FittedDrawing(m);
    EXPECT_EQ(c.Count(Primitive::Box), 0u);
    EXPECT_EQ(c.Count(Primitive::Line), 6u);
}

} // namespace
} // namespace qo
