// Paints duct lines through QtCanvas in both styles, saves the pictures in
// the build tree and checks that they show the line, also when the
// pictograms are missing; then selects an element by a click, a key and
// reads its tooltip on the main window's duct-line drawing.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <gtest/gtest.h>

#include "InkCount.h"
#include "LoadedMainWindow.h"
#include "QtCanvas.h"
#include "TilePictures.h"
#include "drawing/DuctLineDrawing.h"
#include "unit/DrawU2.h"

namespace qo {
namespace {

using test::InkCount;
using test::InkCountOf;

// Damper, pocket filter, fan with two inserts, silencer; or a round line of
// damper, water heater, fan, silencer and return valve. The filter selected.
Model Line(int family, int edition)
{
    Model m;
    m.unit.UnitType = static_cast<std::uint8_t>(family);
    m.unit.OfficeIdx = static_cast<std::uint8_t>(edition);
    m.unit.CellW = 500;
    m.unit.CellH = 600;
    const std::vector<int> codes = family == 7 ? std::vector<int>{1, 3, 5, 6, 13} : std::vector<int>{1, 2, 5, 6};
    for (std::size_t k = 0; k < codes.size(); ++k) m.sections.SecType[k + 1] = static_cast<std::uint8_t>(codes[k]);
    m.sections.NSec = static_cast<std::uint8_t>(codes.size());
    m.elements.ElmOpt[2][1] = 1;
    if (family != 7) m.elements.ElmOpt[3][0] = 2;
    m.sections.CurSec = 2;
    return m;
}

QImage RenderLine(Model m, QtCanvas::PictureSource pictures, const char* file)
{
    QImage image(1200, 480, QImage::Format_RGB32);
    for (int pass = 0; pass < 2; ++pass) { // the second paint in the scale the frame fitted
        QtCanvas canvas(image, pictures);
        EXPECT_TRUE(PaintDuctLine(m, canvas, KeptDuctScale(m)));
        m.view.main.Picture2ScaleWidth = static_cast<float>(canvas.ScaleWidth());
        m.view.main.Picture2ScaleHeight = static_cast<float>(canvas.ScaleHeight());
    }
    image.save(QStringLiteral(QO_TEST_OUTPUT_DIR "/%1.png").arg(QString::fromLatin1(file)));
    return image;
}

TEST(DuctLineRender, LinesAreDrawnInBothStyles)
{
    struct Case {
        int family, edition;
        const char* file;
    };
    const Case cases[] = {{3, 0, "duct-rectangular"}, {3, 5, "duct-rectangular-tiles"},
                          {7, 0, "duct-round"},       {7, 5, "duct-round-tiles"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const InkCount ink = InkCountOf(RenderLine(Line(c.family, c.edition), gui::TilePicture, c.file));
        EXPECT_GT(ink.dark, 2000) << "outlines, symbols and arrows";
        EXPECT_GT(ink.red, 100) << "the selected filter";
        if (c.edition == 5) {
            EXPECT_GT(ink.orange, 1000) << "the pictograms";
        }
    }
}

TEST(DuctLineRender, MissingPictogramsLeaveTheRestOfTheLine)
{
    for (int family : {3, 7}) {
        const InkCount ink = InkCountOf(RenderLine(Line(family, 5), [](const std::string&) { return QImage(); }, "duct-no-pictograms"));
        EXPECT_GT(ink.dark, 2000) << family;
        EXPECT_EQ(ink.orange, 0) << family;
    }
}

struct DuctDrawingWindow : test::LoadedMainWindow {
    QWidget* line = nullptr;
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        window.resize(1300, 900);
        window.mnuU_Click(3);
        const Model composed = Line(3, 0);
        m.sections.NSec = composed.sections.NSec;
        m.sections.SecType = composed.sections.SecType;
        m.elements.ElmOpt = composed.elements.ElmOpt;
        m.sections.CurSec = 1;
        DrawU2vov(m);
        window.ShowModel();
        line = window.findChild<QWidget*>(QStringLiteral("Picture2"));
        line->grab(); // painted once: the frame fits the scale
    }
    // The widget point over the middle of element k.
    QPoint Over(int k) const
    {
        const double x = (m.sections.SecX1[static_cast<std::size_t>(k)] + m.sections.SecX2[static_cast<std::size_t>(k)]) / 2;
        return {static_cast<int>(x * line->width() / m.view.main.Picture2ScaleWidth), line->height() / 3};
    }
};

TEST_F(DuctDrawingWindow, ClickKeyAndTooltipOnTheLine)
{
    const QPointF at = Over(4);
    QMouseEvent click(QEvent::MouseButtonPress, at, line->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &click);
    EXPECT_EQ(m.sections.CurSec, 4);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(line, &right);
    EXPECT_EQ(m.sections.CurSec, 1);
    const QImage shown = line->grab().toImage();
    shown.save(QStringLiteral(QO_TEST_OUTPUT_DIR "/duct-window.png"));
    EXPECT_GT(InkCountOf(shown).red, 100);

    QHelpEvent help(QEvent::ToolTip, Over(2), line->mapToGlobal(Over(2)));
    QApplication::sendEvent(line, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Фильтр"));
}

} // namespace
} // namespace qo
