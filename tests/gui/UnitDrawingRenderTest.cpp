// Paints the reference units through QtCanvas, saves the pictures as PNGs in
// the build tree and checks that they show the unit; then selects a section
// by a click on the main window's drawing.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "InkCount.h"
#include "MainWindow.h"
#include "NoDesktop.h"
#include "QtCanvas.h"
#include "TilePictures.h"
#include "core/drawing/ReferenceUnits.h"
#include "drawing/PaintUnit.h"

namespace qo {
namespace {

using test::InkCount;
using test::InkCountOf;

QImage RenderUnit(const Model& m, const char* file)
{
    QImage image(1400, 600, QImage::Format_RGB32);
    {
        // The inner block ends the canvas's lifetime before the image is saved or returned.
        QtCanvas canvas(image, gui::TilePicture);
        EXPECT_TRUE(PaintUnit(m, canvas));
    }
    image.save(QStringLiteral(QO_TEST_OUTPUT_DIR "/%1.png").arg(QString::fromLatin1(file)));
    return image;
}

TEST(UnitDrawingRender, ReferenceUnitsAreDrawnInBothStyles)
{
    struct Case {
        const char* file;
        Model m;
    };
    // The tiles case is the two-tier unit with OfficeIdx set to 5. It is built on its own and
    // moved into the array because Case holds its Model by value.
    Model tiles = test::EighteenSectionTwoTierUnit();
    tiles.unit.OfficeIdx = 5;
    Case cases[] = {{"unit-sectional-two-tier", test::EighteenSectionTwoTierUnit()},
                    {"unit-sectional-tiles", std::move(tiles)},
                    {"unit-compact-side", test::OneTierCompactUnit(0)},
                    {"unit-compact-bottom", test::OneTierCompactUnit(1)}};
    // SCOPED_TRACE tags every failure with the case's file name. Each picture must show over 3000
    // dark, 50 red and 20 blue pixels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const InkCount ink = InkCountOf(RenderUnit(c.m, c.file));
        EXPECT_GT(ink.dark, 3000) << "casings, symbols and dimensions";
        EXPECT_GT(ink.red, 50) << "the selected section";
        EXPECT_GT(ink.blue, 20) << "supply numbers and arrows";
    }
}

using test::NoDesktop;

// The main window started on the sample catalogue, 1300 by 900.
struct Started {
    Model m;
    ScriptedPrompt prompt;
    NoDesktop desktop;
    // The window is declared after the model, prompt and desktop, so those members are already
    // constructed when it receives them.
    MainWindow window{m, prompt, desktop, desktop};
    Started()
    {
        EXPECT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        window.resize(1300, 900);
        window.Form_Resize();
    }
    // Takes over a unit, redraws and shows it; saves the window as a picture.
    void Show(const Model& unit, const char* file)
    {
        // Only the unit type, size, sections and three main-view fields are copied. The rest of
        // the started model stays as Form_Load left it.
        m.unit.UnitType = unit.unit.UnitType;
        m.unit.SizeNo = unit.unit.SizeNo;
        m.sections = unit.sections;
        m.view.main.Combo5.ListIndex = unit.view.main.Combo5.ListIndex;
        m.view.main.Combo6.ListIndex = unit.view.main.Combo6.ListIndex;
        m.view.main.Text5 = unit.view.main.Text5;
        window.ShowModel();
        const QImage shown = window.grab().toImage();
        shown.save(QStringLiteral(QO_TEST_OUTPUT_DIR "/%1.png").arg(QString::fromLatin1(file)));
        // The saved PNG is the whole window, but the ink check grabs only the Picture1 widget,
        // which needs over 1000 dark pixels.
        EXPECT_GT(InkCountOf(window.findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage()).dark, 1000) << file;
    }
};

TEST(UnitDrawingRender, TheMainWindowShowsTheReferenceUnits)
{
    Started s;
    Model twoTier = test::EighteenSectionTwoTierUnit();
    twoTier.sections.CurSec = 7;
    s.Show(twoTier, "window-sectional-two-tier");
    s.Show(test::OneTierCompactUnit(0), "window-compact-side");
    s.Show(test::OneTierCompactUnit(1), "window-compact-bottom");
}

TEST(UnitDrawingRender, AClickOnTheDrawingSelectsTheSectionUnderIt)
{
    Started s;
    Model& m = s.m;
    MainWindow& window = s.window;
    // The second of the three composed sections is at index 2, because sections count from 1. A
    // click on it must make it current and select grid row 1, since rows count from 0.
    test::Compose(m, {{3, 0}, {12, 0}, {13, 0}});
    m.sections.LayoutOk = 0;
    DrawU2(m);
    window.ShowModel();

    auto* picture = window.findChild<QWidget*>(QStringLiteral("Picture1"));
    const QImage shown = picture->grab().toImage();
    shown.save(QStringLiteral(QO_TEST_OUTPUT_DIR "/unit-main-window.png"));
    EXPECT_GT(InkCountOf(shown).dark, 1000);

    // Where the heater's middle lies on the surface, painted the same way.
    QImage same(picture->size(), QImage::Format_RGB32);
    // A second canvas of the widget's size repeats the paint, so its DeviceX and DeviceY turn the
    // middle of section 2 (the average of SecX1[2] and SecX2[2], and likewise for Y) into the
    // widget pixel the window drew there.
    QtCanvas canvas(same);
    ASSERT_TRUE(PaintUnit(m, canvas));
    const QPointF heater(canvas.DeviceX((m.sections.SecX1[2] + m.sections.SecX2[2]) / 2), canvas.DeviceY((m.sections.SecY1[2] + m.sections.SecY2[2]) / 2));
    // Only a press is sent, with no release, so the selection must already happen on the press.
    QMouseEvent click(QEvent::MouseButtonPress, heater, picture->mapToGlobal(heater), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &click);
    EXPECT_EQ(m.sections.CurSec, 2);
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"))->currentRow(), 1);
}

} // namespace
} // namespace qo
