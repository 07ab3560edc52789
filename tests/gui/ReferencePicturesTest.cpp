// Pictures the program renders, compared with references it rendered before:
// the default unit's drawing, a fan chart and a page of each data sheet.
// A moved or lost line fails the comparison; shade noise does not.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "ChannelPrintWindow.h"
#include "LoadedMainWindow.h"
#include "QtCanvas.h"
#include "QtSheetPages.h"
#include "ReferencePicture.h"
#include "SheetPrinters.h"
#include "TilePictures.h"
#include "charts/FanChartPainter.h"
#include "core/sheets/SheetUnits.h"
#include "drawing/PaintUnit.h"
#include "sheets/ChannelSheet.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/SheetPages.h"

namespace qo {
namespace {

// A fixed moment for the sheets' footers: 1 March 2024.
constexpr double kSheetDate = 45352;

QImage White(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The first page of a sheet of the kind, on an A4 page's printable area,
// in the fonts the sheet window prints with.
QImage SheetPage(SheetKind kind, Model& m)
{
    gui::UseSheetFonts();
    std::vector<QImage> images;
    const QSizeF page = kind == SheetKind::OnePage ? QSizeF(16838 - 720, 11906 - 720) : QSizeF(11906 - 720, 16838 - 720);
    ImagePages pages(images, page, SheetPictures(m));
    ModelSheetWindows windows;
    SheetChoices choices;
    choices.now = kSheetDate;
    DrawSheet(kind, m, pages, choices, SheetWindows{windows, windows});
    return images.empty() ? QImage() : images.front();
}

struct ReferencePictures : test::LoadedMainWindow {};

TEST_F(ReferencePictures, TheDefaultUnitsDrawing)
{
    QImage image = White(1400, 600);
    {
        QtCanvas canvas(image, gui::TilePicture);
        ASSERT_TRUE(PaintUnit(m, canvas));
    }
    EXPECT_EQ(test::MismatchWithReference(image, "default-unit"), "");
}

TEST_F(ReferencePictures, TheFanChartOfAMonoblockUnit)
{
    window.mnuU_Click(1);
    window.RunCommand("mnuRun");
    QImage image = White(640, 480);
    {
        QtCanvas canvas(image);
        PaintFanChart(canvas, m.view.main.Picture3Chart);
    }
    EXPECT_EQ(test::MismatchWithReference(image, "monoblock-fan-chart"), "");
}

TEST_F(ReferencePictures, TheOnePageSheetOfTheCalculatedDefaultUnit)
{
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(test::MismatchWithReference(SheetPage(SheetKind::OnePage, m), "one-page-sheet"), "");
}

TEST_F(ReferencePictures, TheFirstPageOfTheTwoPageSheet)
{
    Model unit = test::SheetUnit();
    EXPECT_EQ(test::MismatchWithReference(SheetPage(SheetKind::TwoPage, unit), "two-page-sheet"), "");
}

TEST_F(ReferencePictures, TheChannelSheetOfACalculatedDuctLine)
{
    window.mnuU_Click(3);
    window.RunCommand("mnuRun");
    gui::UseSheetFonts(); // as the channel print window does
    ChannelPrintState s;
    Form_Activate(s, m, PrinterPage{});
    const auto pixels = [](double twips) { return static_cast<int>(twips * gui::kPagePixelsPerTwip / 2); };
    QImage image = White(pixels(s.Picture1.ScaleWidth), pixels(s.Picture1.ScaleHeight));
    ModelSheetWindows windows;
    {
        QtCanvas canvas(image, SheetPictures(m));
        PrintKan(m, s, canvas, ChannelSheetContext{windows, windows, prompt, 0, 0, kSheetDate});
    }
    EXPECT_EQ(test::MismatchWithReference(image, "channel-sheet"), "");
}

// The comparison itself: a line moved by three pixels fails, a shade
// change of every pixel and a few stray pixels pass.
TEST(ReferencePictureComparison, AMovedLineFailsAndShadesPass)
{
    QImage reference = White(200, 100);
    {
        QPainter p(&reference);
        p.drawLine(20, 50, 180, 50);
    }
    QImage moved = White(200, 100);
    {
        QPainter p(&moved);
        p.drawLine(20, 53, 180, 53);
    }
    QImage shaded = reference;
    for (int y = 0; y < shaded.height(); ++y)
        for (int x = 0; x < shaded.width(); ++x) {
            const QColor c = shaded.pixelColor(x, y);
            const auto shade = [](int v) { return std::min(255, v + 40); };
            shaded.setPixelColor(x, y, QColor(shade(c.red()), shade(c.green()), shade(c.blue())));
        }
    QImage stray = reference;
    for (int k = 0; k < test::kChangedPixelsAllowed; ++k) stray.setPixelColor(k, 0, Qt::black);

    EXPECT_GT(test::Compare(reference, moved).changedPixels, test::kChangedPixelsAllowed);
    EXPECT_LE(test::Compare(reference, shaded).changedPixels, test::kChangedPixelsAllowed);
    EXPECT_LE(test::Compare(reference, stray).changedPixels, test::kChangedPixelsAllowed);
    EXPECT_FALSE(test::Compare(reference, White(201, 100)).sameSize);
    const QImage difference = test::Compare(reference, moved).picture;
    EXPECT_EQ(difference.pixelColor(100, 53), QColor(255, 0, 0));
}

} // namespace
} // namespace qo
