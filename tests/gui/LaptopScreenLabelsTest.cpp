// On a laptop's screen, 1280 x 720 or 1366 x 768, with the main window at
// the size it opens with there, every text of the fan chart and of the
// drawing of a calculated unit (a sectional unit, roof fans, duct lines of
// one element and of five) stands whole on its surface and apart from
// every other: the chart's axes keep values that do not overlap, its text
// block is not cut at the top, the drawing's size list not at the bottom.
#include <QImage>
#include <QRectF>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LaptopScreens.h"
#include "LoadedMainWindow.h"
#include "QtCanvas.h"
#include "charts/FanChartPainter.h"
#include "core/channel/ChannelFixture.h"
#include "core/run/SampleUnits.h"
#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"
#include "model/RunResults.h"

namespace qo {
namespace {

// A canvas on an image that keeps the box of every text it paints, in the
// image's pixels, measured in the font it paints with.
class TextBoxCanvas : public QtCanvas {
public:
    using QtCanvas::QtCanvas;
    std::vector<std::pair<QRectF, std::string>> texts;

protected:
    void DrawText(double x, double y, const std::string& text) override
    {
        QtCanvas::DrawText(x, y, text);
        if (text.find_first_not_of(' ') == std::string::npos) return;
        texts.emplace_back(QRectF(DeviceX(x), DeviceY(y), DeviceTextWidth(text), DeviceLineHeight()), text);
    }
};

// The texts cut by the surface's edge and the pairs printed over each other.
std::vector<std::string> TextsAmiss(const std::vector<std::pair<QRectF, std::string>>& texts, QSize size)
{
    const QRectF surface = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-0.5, -0.5, 0.5, 0.5);
    std::vector<std::string> amiss;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [box, text] = texts[i];
        if (!surface.contains(box)) amiss.push_back("\"" + text + "\" cut by the edge");
        for (std::size_t j = 0; j < i; ++j) {
            const QRectF both = box.intersected(texts[j].first);
            if (both.width() > 0.5 && both.height() > 0.5) amiss.push_back("\"" + text + "\" over \"" + texts[j].second + "\"");
        }
    }
    return amiss;
}

struct LaptopCase {
    const char* name;
    QSize screen;
    int entry, ductShape;
    bool elements = false; // a duct line's fan with a damper, a filter, a heater and a silencer
};

class LaptopScreenLabels : public test::LoadedMainWindow, public ::testing::WithParamInterface<LaptopCase> {
protected:
    // The surface's texts as the painter paints them at the surface's size.
    template <typename Paint> std::vector<std::string> Amiss(const char* surface, Paint paint)
    {
        const QSize size = window.findChild<QWidget*>(QString::fromLatin1(surface))->size();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        std::vector<std::pair<QRectF, std::string>> texts;
        {
            TextBoxCanvas canvas(image);
            paint(canvas);
            texts = canvas.texts;
        }
        EXPECT_FALSE(texts.empty()) << surface << " paints no text";
        return TextsAmiss(texts, size);
    }
};

TEST_P(LaptopScreenLabels, StandWholeAndApart)
{
    const LaptopCase c = GetParam();
    m.view.settings.Combo1 = c.ductShape;
    window.mnuU_Click(c.entry);
    if (c.entry == 0) test::ApplyWizardUnit(m, prompt, "10000", "300");
    if (c.elements) test::AddPickedKinds(m, prompt, {kDamperKind, kFilterKind, kHeaterKind, kSilencerKind});
    window.ShowModel();
    // The window opens at 0.9 of its screen.
    window.resize(c.screen * 0.9);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.RunCommand("mnuRun");
    QTest::qWait(0);
    ASSERT_TRUE(ResultsValid(m)) << "the unit is calculated";
    if (c.entry == 0) {
        EXPECT_EQ(Amiss("Picture1", [&](Canvas& canvas) { PaintUnit(m, canvas); }), std::vector<std::string>{});
        return;
    }
    EXPECT_EQ(Amiss("Picture3", [&](Canvas& canvas) { PaintFanChartArea(canvas, m.view.main); }), std::vector<std::string>{});
    if (c.entry != 4) {
        EXPECT_EQ(Amiss("Picture2", [&](Canvas& canvas) { PaintScreenDuctSurface(m, canvas); }), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LaptopScreenLabels,
                         ::testing::Values(LaptopCase{"RectangularLineSmall", test::kSmallLaptopScreen, 3, 0},
                                           LaptopCase{"RectangularLine", test::kLaptopScreen, 3, 0},
                                           LaptopCase{"RoundLineSmall", test::kSmallLaptopScreen, 3, 1},
                                           LaptopCase{"RoundLine", test::kLaptopScreen, 3, 1},
                                           LaptopCase{"LineOfElementsSmall", test::kSmallLaptopScreen, 3, 0, true},
                                           LaptopCase{"LineOfElements", test::kLaptopScreen, 3, 0, true},
                                           LaptopCase{"RoofFansSmall", test::kSmallLaptopScreen, 4, 0},
                                           LaptopCase{"RoofFans", test::kLaptopScreen, 4, 0},
                                           LaptopCase{"SectionalSmall", test::kSmallLaptopScreen, 0, 0},
                                           LaptopCase{"Sectional", test::kLaptopScreen, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
