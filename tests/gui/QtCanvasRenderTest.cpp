// Paints a small reference picture through QtCanvas onto an image, saves it
// as a PNG in the build tree and checks what landed where.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

#include "FrameColour.h"
#include "QtCanvas.h"

namespace qo {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;

// The pixel under a user point.
QColor PixelAt(const QImage& image, const Canvas& c, double x, double y)
{
    return image.pixelColor(static_cast<int>(std::floor(c.DeviceX(x))), static_cast<int>(std::floor(c.DeviceY(y))));
}

// Whether the box of a printed text, in device pixels, holds a pixel close to colour.
bool HasInkOf(const QImage& image, const QRect& box, const QColor& colour)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                    std::abs(p.blue() - colour.blue()) < 120)
                return true;
        }
    return false;
}

struct PrintedText {
    QRect box; // device pixels
};

// The reference picture: 120 by 80 units, y downwards, white background.
struct ReferencePicture : ::testing::Test {
    QImage image{kWidth, kHeight, QImage::Format_RGB32};
    PrintedText black, red;

    void Paint(Canvas& c)
    {
        c.BackColor = QbColor::White;
        c.Clear();
        c.Scale(0, 0, 120, 80);
        c.Box(10, 10, 40, 30, QbColor::Blue, BoxKind::Filled);
        c.pen.width = 3;
        c.Line(50, 10, 110, 10, QbColor::LightRed);
        c.Circle(80, 50, 15, QbColor::Green);
        c.pen.width = 1;
        c.font.size = 12;
        black = Print(c, 5, 40, "Ab", QbColor::Black);
        red = Print(c, 5, 60, "Ящ", QbColor::LightRed);
    }

    static PrintedText Print(Canvas& c, double x, double y, const std::string& text, QbColor colour)
    {
        c.CurrentX = x;
        c.CurrentY = y;
        c.ForeColor = colour;
        const QPointF topLeft(c.DeviceX(x), c.DeviceY(y));
        const QPointF bottomRight(c.DeviceX(x + c.TextWidth(text)), c.DeviceY(y + c.TextHeight()));
        c.Print(text);
        return {QRectF(topLeft, bottomRight).toAlignedRect()};
    }
};

TEST_F(ReferencePicture, ShapesLandAtTheirUserCoordinates)
{
    QtCanvas c(image);
    Paint(c);
    EXPECT_EQ(PixelAt(image, c, 25, 20), ToQColor(QbColor::Blue));      // inside the filled box
    EXPECT_EQ(PixelAt(image, c, 80, 10), ToQColor(QbColor::LightRed));  // on the thick line
    EXPECT_EQ(PixelAt(image, c, 95, 50), ToQColor(QbColor::Green));     // on the circle, right of the centre
    EXPECT_EQ(PixelAt(image, c, 80, 50), ToQColor(QbColor::White));     // inside the circle: no fill
    EXPECT_EQ(PixelAt(image, c, 110, 70), ToQColor(QbColor::White));    // background
    EXPECT_EQ(PixelAt(image, c, 45, 20), ToQColor(QbColor::White));     // just right of the box
}

TEST_F(ReferencePicture, TextsInkTheirMeasuredBoxesInTheirColours)
{
    QtCanvas c(image);
    Paint(c);
    ASSERT_GT(black.box.width(), 4);
    ASSERT_GT(black.box.height(), 4);
    EXPECT_TRUE(QRect(0, 0, kWidth, kHeight).contains(red.box));
    EXPECT_TRUE(HasInkOf(image, black.box, Qt::black));
    EXPECT_FALSE(HasInkOf(image, black.box, ToQColor(QbColor::LightRed)));
    EXPECT_TRUE(HasInkOf(image, red.box, ToQColor(QbColor::LightRed)));
    // Nothing of the texts lies right of their measured boxes.
    const QRect rightOfBlack(black.box.right() + 3, black.box.top(), 10, black.box.height());
    EXPECT_FALSE(HasInkOf(image, rightOfBlack, Qt::black));
}

TEST_F(ReferencePicture, SavedPngReloadsWithTheSamePicture)
{
    {
        QtCanvas c(image);
        Paint(c);
    }
    const QString path = QStringLiteral(QO_TEST_OUTPUT_DIR "/QtCanvasReference.png");
    ASSERT_TRUE(image.save(path));
    const QImage reloaded(path);
    ASSERT_FALSE(reloaded.isNull());
    EXPECT_EQ(reloaded.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(reloaded.convertToFormat(image.format()), image);
}

TEST(QtCanvas, UpwardScaleAndStretchedPictures)
{
    QImage image(100, 100, QImage::Format_RGB32);
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QtCanvas c(image, [&red](const std::string& name) { return name == "red" ? red : QImage(); });
    c.BackColor = QbColor::White;
    c.Clear();
    c.Scale(0, 10, 10, 0); // y upwards
    c.Box(1, 1, 4, 4, QbColor::Blue, BoxKind::Filled);
    c.PaintPicture("red", 6, 9, 3, -3);
    c.PaintPicture("unknown", 1, 9, 3, -3);
    EXPECT_EQ(image.pixelColor(25, 75), ToQColor(QbColor::Blue)); // lower left
    EXPECT_EQ(image.pixelColor(75, 25), QColor(Qt::red));        // upper right
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::white));
}

} // namespace
} // namespace qo
