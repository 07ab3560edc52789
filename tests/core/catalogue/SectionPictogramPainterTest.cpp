/*
 * Checks the primitives PaintSectionPictogram records for a section's pictogram on a recording
 * canvas. Drawing always works in a 250 by 250 user scale, whatever the canvas size. It starts
 * with a Clear in the given background colour and then draws the casing, tier boxes and symbols.
 * Tests read the recorded primitives by kind and compare their coordinates, pens and fills.
 */
#include "catalogue/SectionPictogramPainter.h"

#include <gtest/gtest.h>

#include "platform/RecordingCanvas.h"

namespace qo {
namespace {

// Background passed to the painter; the first recorded Clear must carry it.
constexpr Rgb kNavy{0, 0, 128};

TEST(SectionPictogramPainter, FanSectionIsACasingWithAWheelAndABlade)
{
    RecordingCanvas c(500, 400);
    PaintSectionPictogram(c, PictogramOf(SecPicture(UnitFamily::Sectional, 13, false)), kNavy);

    // The 500 by 400 canvas is still drawn in a 0..250 square.
    EXPECT_EQ(c.CurrentScale(), (UserScale{0, 0, 250, 250}));
    ASSERT_FALSE(c.Recorded().empty());
    EXPECT_EQ(c.Recorded().front().kind, Primitive::Clear);
    EXPECT_EQ(c.Recorded().front().colour, Colour(0, 0, 128));

    // The lower tier: the lower half of the square's inner part.
    const std::vector<Drawn> boxes = c.OfKind(Primitive::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // The box is 210 wide (20..230) and 105 high, half of 210, centred on y 125.
    EXPECT_DOUBLE_EQ(boxes[0].x1, 20);
    EXPECT_DOUBLE_EQ(boxes[0].y1, 72.5);
    EXPECT_DOUBLE_EQ(boxes[0].x2, 230);
    EXPECT_DOUBLE_EQ(boxes[0].y2, 177.5);
    EXPECT_EQ(boxes[0].colour, kPictogramCasing);
    EXPECT_EQ(boxes[0].pen.width, 3);

    const std::vector<Drawn> wheel = c.OfKind(Primitive::Circle);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_DOUBLE_EQ(wheel[0].x1, 125);
    EXPECT_DOUBLE_EQ(wheel[0].y1, 125);
    // The wheel is centred at 125, 125 with radius (105 - 12) * 0.4 = 37.2.
    EXPECT_DOUBLE_EQ(wheel[0].radius, (105 - 12) * 0.4);
    EXPECT_EQ(wheel[0].pen.width, 2);
    EXPECT_EQ(wheel[0].fill.pattern, FillPattern::Transparent);
    // The blade is a closed triangle pointing right.
    const std::vector<Drawn> blade = c.OfKind(Primitive::Line);
    ASSERT_EQ(blade.size(), 3u);
    EXPECT_GT(blade[0].x2, blade[0].x1);
    // The third line ends where the first began, closing the triangle.
    EXPECT_DOUBLE_EQ(blade[2].x2, blade[0].x1);
    EXPECT_DOUBLE_EQ(blade[2].y2, blade[0].y1);
    EXPECT_EQ(c.Count(Primitive::Text), 0u);
}

TEST(SectionPictogramPainter, HumidifierDropsAreFilledAndTheFillIsResetAfterThem)
{
    RecordingCanvas c;
    PaintSectionPictogram(c, PictogramOf(SecPicture(UnitFamily::Sectional, 62, false)), kNavy);
    const std::vector<Drawn> drops = c.OfKind(Primitive::Circle);
    ASSERT_EQ(drops.size(), 3u);
    // All three drops of code 62 are solid cold-coloured circles on the vertical centre line x
    // 125.
    for (const Drawn& d : drops) {
        EXPECT_EQ(d.fill, (Fill{FillPattern::Solid, kPictogramCold}));
        EXPECT_EQ(d.colour, kPictogramCold);
        EXPECT_DOUBLE_EQ(d.x1, 125);
    }
    // Drops run downward in order; the canvas fill is transparent again afterwards, so later
    // shapes are drawn unfilled.
    EXPECT_LT(drops[0].y1, drops[2].y1);
    EXPECT_EQ(c.fill.pattern, FillPattern::Transparent);
}

TEST(SectionPictogramPainter, TwoTierRecuperatorSpansBothTiersAndShowsItsSymbolInEach)
{
    RecordingCanvas c;
    PaintSectionPictogram(c, PictogramOf(SecPicture(UnitFamily::Sectional, 42, false)), kNavy);
    const std::vector<Drawn> boxes = c.OfKind(Primitive::Box);
    // Code 42 draws a casing over the full inner height 20..230, with an exchanger box above y 125
    // and one below it.
    ASSERT_EQ(boxes.size(), 3u); // casing and one exchanger per tier
    EXPECT_DOUBLE_EQ(boxes[0].y1, 20);
    EXPECT_DOUBLE_EQ(boxes[0].y2, 230);
    EXPECT_LT(boxes[1].y2, 125);  // upper tier
    EXPECT_GT(boxes[2].y1, 125);  // lower tier
    // The tier divider and two diagonals in each exchanger.
    EXPECT_EQ(c.Count(Primitive::Line), 5u);
}

} // namespace
} // namespace qo
