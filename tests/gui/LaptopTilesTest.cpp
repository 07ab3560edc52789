// The tile style's drawing of a compact two-tier unit after its run, in the
// main window maximised on a laptop's screen: the fans' tiles stand at least
// kLeastTilePixels on the surface, so that their symbols read, and every
// tile stays within its section.
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "LoadedMainWindow.h"
#include "TwoTierCompact.h"
#include "drawing/PaintUnit.h"
#include "drawing/UnitSketch.h"
#include "platform/RecordingCanvas.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

struct LaptopWindow {
    const char* name;
    QSize size;
};

class LaptopTiles : public test::LoadedMainWindow, public ::testing::WithParamInterface<LaptopWindow> {};

// Whether some section's walls stand either side of the tile (the tiers'
// sections stand over one another); a tile kept to a wall ends on it within
// the rounding of its single-precision place, a thousandth of a millimetre.
bool WithinASection(const Model& m, const Drawn& tile)
{
    constexpr double kRounding = 1e-3;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (std::min(tile.x1, tile.x2) >= m.sections.SecX1[i] - kRounding && std::max(tile.x1, tile.x2) <= m.sections.SecX2[i] + kRounding)
            return true;
    return false;
}

TEST_P(LaptopTiles, TheFansTilesReadAndEveryTileKeepsToItsSection)
{
    m.view.settings.Combo2 = kTileEdition;
    m.unit.OfficeIdx = kTileEdition;
    StartProg(m);
    FrameCol(m);
    window.show();
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(test::RunTwoTierCompact(window, m));
    window.resize(GetParam().size);
    QApplication::processEvents();
    const QWidget* drawing = window.findChild<QWidget*>(QStringLiteral("Picture1"));
    RecordingCanvas c(drawing->width(), drawing->height());
    ASSERT_TRUE(PaintUnit(m, c, SelectionMark::Hidden));
    int fans = 0;
    for (const Drawn& tile : c.OfKind(Primitive::Picture)) {
        const double across = std::abs(c.DeviceX(tile.x2) - c.DeviceX(tile.x1)), down = std::abs(c.DeviceY(tile.y2) - c.DeviceY(tile.y1));
        if (tile.text == TileName(1) || tile.text == TileName(2)) {
            ++fans;
            EXPECT_GE(across, kLeastTilePixels - 1e-6) << tile.text;
            EXPECT_GE(down, kLeastTilePixels - 1e-6) << tile.text;
        }
        EXPECT_TRUE(WithinASection(m, tile)) << tile.text << " at " << tile.x1 << " reaches over its section's walls";
    }
    EXPECT_EQ(fans, 2) << "a fan on each tier";
}

// Windows maximised on the laptop screens, less the title bar and a task bar.
INSTANTIATE_TEST_SUITE_P(Screens, LaptopTiles,
                         ::testing::Values(LaptopWindow{"Screen1280x720", QSize(1280, 648)}, LaptopWindow{"Screen1366x768", QSize(1366, 696)}),
                         [](const ::testing::TestParamInfo<LaptopWindow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
