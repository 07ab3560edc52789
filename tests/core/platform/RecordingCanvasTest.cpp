/*
 * Tests a canvas that records each drawing call instead of drawing it. Coordinates pass through a
 * user scale set by Scale, defaulting to the canvas's pixels, and are mapped to device pixels.
 * Each shape is recorded with the pen, fill and colour current at the call, and drawing moves
 * CurrentX and CurrentY. Text is measured at a fixed width per character in the user scale, so
 * Print, EndLine and Clear give exact positions.
 */
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(Colour, PaletteColoursAreTheClassicSixteen)
{
    struct Case {
        QbColor palette;
        Colour rgb;
    };
    const Case cases[] = {
        {QbColor::Black, {0, 0, 0}},         {QbColor::Blue, {0, 0, 128}},
        {QbColor::LightGray, {192, 192, 192}}, {QbColor::DarkGray, {128, 128, 128}},
        {QbColor::LightBlue, {0, 0, 255}},   {QbColor::LightGreen, {0, 255, 0}},
        {QbColor::LightCyan, {0, 255, 255}}, {QbColor::LightRed, {255, 0, 0}},
        {QbColor::Yellow, {255, 255, 0}},    {QbColor::White, {255, 255, 255}},
    };
    // The palette entry is printed as a number so that a failing case names it.
    for (const Case& c : cases) EXPECT_EQ(Colour(c.palette), c.rgb) << static_cast<int>(c.palette);
}

TEST(RecordingCanvas, ScaleMapsCornersEitherWayAndKeepsAZeroExtentOut)
{
    RecordingCanvas c(400, 200);
    EXPECT_EQ(c.CurrentScale(), (UserScale{0, 0, 400, 200})); // pixels until scaled
    // y upwards: (0, 50) is the top-left corner, (100, 0) the bottom-right one.
    c.Scale(0, 50, 100, 0);
    // Height -50 means y runs upwards: 50 units over 200 pixels, so DeviceY(10) = (10 - 50) / -50
    // * 200 = 160, and DeviceX(25) = 25 / 100 * 400 = 100.
    EXPECT_EQ(c.CurrentScale(), (UserScale{0, 50, 100, -50}));
    EXPECT_DOUBLE_EQ(c.DeviceX(25), 100);
    EXPECT_DOUBLE_EQ(c.DeviceY(50), 0);
    EXPECT_DOUBLE_EQ(c.DeviceY(10), 160);
    // Zero width: this scale is not taken and the previous one stays.
    c.Scale(5, 5, 5, 10);
    EXPECT_EQ(c.CurrentScale(), (UserScale{0, 50, 100, -50}));
}

TEST(RecordingCanvas, RecordsShapesWithTheirStateAndMovesTheTextPosition)
{
    RecordingCanvas c;
    c.Scale(0, 0, 10000, 5000);
    c.pen = {3, LineStyle::Dot};
    c.fill = {FillPattern::DiagonalCross, QbColor::Black};
    c.Line(100, 200, 900, 200, QbColor::LightRed);
    EXPECT_DOUBLE_EQ(c.CurrentX, 900);
    c.Line(c.CurrentX, c.CurrentY, 900, 700, QbColor::LightRed); // continues from the end
    c.Box(0, 0, 50, 60, Colour{10, 20, 30}, BoxKind::Filled);
    // A negative radius is recorded by its size, 70. The circle's centre becomes the text
    // position.
    c.Circle(500, 400, -70, QbColor::Black);
    EXPECT_DOUBLE_EQ(c.CurrentX, 500);
    EXPECT_DOUBLE_EQ(c.CurrentY, 400);
    c.PaintPicture("logo", 10, 20, 300, 100);

    // d[0] is the first line, so d[1] is the line that continues from (900, 200).
    const std::vector<Drawn>& d = c.Recorded();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1].kind, Primitive::Line);
    EXPECT_DOUBLE_EQ(d[1].x1, 900);
    EXPECT_DOUBLE_EQ(d[1].y1, 200);
    EXPECT_EQ(d[1].colour, Colour(255, 0, 0));
    EXPECT_EQ(d[1].pen, (Pen{3, LineStyle::Dot}));
    EXPECT_EQ(d[2].box, BoxKind::Filled);
    EXPECT_EQ(d[2].colour, Colour(10, 20, 30));
    EXPECT_EQ(d[3].radius, 70);
    EXPECT_EQ(d[3].fill.pattern, FillPattern::DiagonalCross);
    EXPECT_EQ(d[4].text, "logo");
    // The picture's far corner is its corner plus its size: 10 + 300 and 20 + 100.
    EXPECT_DOUBLE_EQ(d[4].x2, 310);
    EXPECT_DOUBLE_EQ(d[4].y2, 120);

    EXPECT_EQ(c.Count(Primitive::Line), 2u);
    EXPECT_EQ(c.OfKind(Primitive::Circle).size(), 1u);
    EXPECT_EQ(c.Count(Primitive::Text), 0u);
}

TEST(RecordingCanvas, TextMetricsAreFixedPerCharacterInTheUserScale)
{
    RecordingCanvas c(1000, 500);
    c.Scale(0, 0, 2000, 2000); // 2 units a pixel across, 4 down
    c.font.size = 10;          // 5 pixels a character, 15 a line
    EXPECT_DOUBLE_EQ(c.TextWidth("1200"), 4 * 5 * 2);
    EXPECT_DOUBLE_EQ(c.TextWidth("Вид снизу"), 9 * 5 * 2); // characters, not bytes
    EXPECT_DOUBLE_EQ(c.TextHeight(), 15 * 4);
    c.font.size = 20;
    EXPECT_DOUBLE_EQ(c.TextWidth("1200"), 4 * 10 * 2);
}

TEST(RecordingCanvas, PrintContinuesTheLineAndEndLineStartsTheNext)
{
    RecordingCanvas c(1000, 1000);
    c.Scale(0, 100, 100, 0); // y upwards: the next line lies below, at a smaller y
    c.font = {.size = 20, .bold = true};
    c.ForeColor = QbColor::LightBlue;
    c.CurrentX = 10;
    c.CurrentY = 90;
    c.Print("L=");
    c.Print("1200");
    // EndLine moves the position to x 0, one line below the last text, at y 87.
    c.EndLine();
    c.Print("мм");

    ASSERT_EQ(c.Texts(), (std::vector<std::string>{"L=", "1200", "мм"}));
    const Drawn* value = c.FindText("1200");
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->x1, 12);    // after "L=": 2 characters of 10 pixels, 0.1 unit a pixel
    EXPECT_DOUBLE_EQ(value->y1, 90);
    EXPECT_DOUBLE_EQ(value->x2, 16);
    EXPECT_DOUBLE_EQ(value->y2, 87);    // one line of 30 pixels, downwards
    EXPECT_EQ(value->colour, Colour(QbColor::LightBlue));
    EXPECT_TRUE(value->font.bold);
    const Drawn* unit = c.FindText("мм");
    ASSERT_NE(unit, nullptr);
    EXPECT_DOUBLE_EQ(unit->x1, 0);
    EXPECT_DOUBLE_EQ(unit->y1, 87);
    // FindText matches only whole recorded texts, not parts of them.
    EXPECT_EQ(c.FindText("12"), nullptr);
}

TEST(RecordingCanvas, ClearPaintsTheBackColourAndResetsTheTextPosition)
{
    RecordingCanvas c;
    c.CurrentX = 40;
    c.CurrentY = 30;
    c.BackColor = QbColor::Blue;
    c.Clear();
    EXPECT_DOUBLE_EQ(c.CurrentX, 0);
    EXPECT_DOUBLE_EQ(c.CurrentY, 0);
    ASSERT_EQ(c.Count(Primitive::Clear), 1u);
    // Clear is the only record, and Blue is (0, 0, 128).
    EXPECT_EQ(c.Recorded().front().colour, Colour(0, 0, 128));
}

} // namespace
} // namespace qo
