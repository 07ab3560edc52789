#include "platform/ViewCanvas.h"

#include <gtest/gtest.h>

#include "platform/RecordingCanvas.h"

namespace qo {
namespace {

// A page of 1000 x 500 device pixels in twips (20 per pixel).
RecordingCanvas TwipsPage()
{
    RecordingCanvas page(1000, 500);
    page.Scale(0, 0, 20000, 10000);
    return page;
}

TEST(ViewCanvas, DrawsInTheRectangleOfTheCanvasBelowByItsOwnScale)
{
    RecordingCanvas page = TwipsPage();
    page.font.size = 10;
    page.CurrentX = 123;
    page.CurrentY = 456;
    ViewCanvas view(page, UserRect{2000, 1000, 4000, 2000}, ViewCanvas::ClearMode::KeepBelow);
    EXPECT_EQ(view.DeviceWidth(), 200);
    EXPECT_EQ(view.DeviceHeight(), 100);
    view.Scale(0, 10, 100, 0); // y upwards, as a chart runs
    view.font.size = 7;
    view.Clear();
    view.Line(0, 0, 100, 10, QbColor::Red);
    view.CurrentX = 50;
    view.CurrentY = 5;
    view.Print("AB");

    ASSERT_EQ(page.Recorded().size(), 2u); // the clear leaves the page as it is
    const Drawn& line = page.Recorded()[0];
    EXPECT_DOUBLE_EQ(line.x1, 2000);
    EXPECT_DOUBLE_EQ(line.y1, 3000); // the view's y = 0 is its bottom edge
    EXPECT_DOUBLE_EQ(line.x2, 6000);
    EXPECT_DOUBLE_EQ(line.y2, 1000);
    EXPECT_EQ(line.colour, Colour(QbColor::Red));
    const Drawn& text = page.Recorded()[1];
    EXPECT_EQ(text.text, "AB");
    EXPECT_DOUBLE_EQ(text.x1, 4000);
    EXPECT_DOUBLE_EQ(text.y1, 2000);
    EXPECT_EQ(text.font.size, 7);
    // The page keeps its own font and text position.
    EXPECT_EQ(page.font.size, 10);
    EXPECT_EQ(page.CurrentX, 123);
    EXPECT_EQ(page.CurrentY, 456);
    // Text is measured on the page's device: 2 characters of 7 points.
    EXPECT_DOUBLE_EQ(view.TextWidth("AB"), 2 * 7 * RecordingCanvas::kCharWidthPerPoint * 100 / 200.0);
}

TEST(ViewCanvas, APageViewClearsAndGoesOnOnTheNextPage)
{
    RecordingCanvas page1 = TwipsPage(), page2 = TwipsPage();
    ViewCanvas view(page1, ViewCanvas::ClearMode::ClearBelow);
    view.Scale(0, 0, 20000, 10000);
    view.Clear();
    view.Retarget(page2);
    view.Clear();
    view.Line(0, 0, 10, 10, QbColor::Black);
    EXPECT_EQ(page1.Count(Primitive::Clear), 1u);
    EXPECT_EQ(page2.Count(Primitive::Clear), 1u);
    EXPECT_EQ(page2.Count(Primitive::Line), 1u);
    EXPECT_EQ(page1.Count(Primitive::Line), 0u);
}

} // namespace
} // namespace qo
