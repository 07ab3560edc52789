#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "charts/FanChartPainter.h"
#include "core/charts/ChartPlotArea.h"
#include "core/sheets/PageLayout.h"
#include "charts/RoofFanPicturePainter.h"
#include "drawing/UnitSketch.h"
#include "platform/RecordingCanvas.h"

namespace qo {
namespace {

FanChartModel SmallChart()
{
    FanChartModel chart;
    chart.shown = true;
    chart.Lmax = 1000;
    chart.Pmax = 500;
    chart.curves.push_back({QbColor::LightRed, 3, {{0, 400, -3, 400}, {1, 399, -2, 399}}});
    chart.dots.push_back({QbColor::LightGreen, {{0, 0}, {1, 1}, {2, 2}}});
    chart.marks.push_back({500, 100, 14, QbColor::Yellow});
    chart.dutyFlow = 600;
    chart.dutyPressure = 300;
    chart.flowCaption = "L, м3/ч (m3/h)";
    chart.pressureCaption = "Pcт, Па (Pa)";
    chart.flowTicks = {{0, " 0 "}, {200, " 200 "}};
    chart.pressureTicks = {{0, ""}, {100, " 100 "}};
    chart.lines = {"FAN", "L= 600 м3/ч(m3/h)", ""};
    chart.legend = {{QbColor::LightRed, 3, 750, 810, " номин.2700 об/мин. (rpm)"}};
    chart.warning = "Frq regulator is necessary!";
    return chart;
}

TEST(FanChartPainter, PlotsPressureUpwardAndPlacesTheTexts)
{
    RecordingCanvas c;
    PaintFanChart(c, SmallChart());
    EXPECT_EQ(c.CurrentScale(), (UserScale{-100, -60, 1250, 615}));
    // Text metrics of the chart's font (the warning leaves 5 points behind).
    RecordingCanvas metrics;
    metrics.Scale(-100, -60, 1150, 555);
    const double th = metrics.TextHeight();
    const double one = metrics.TextWidth("1");
    const auto lines = c.OfKind(Primitive::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].y1, 100); // 400 Pa drawn at Pmax - 400
    EXPECT_EQ(lines[0].pen.width, 3);
    EXPECT_EQ(c.Count(Primitive::Point), 3u + 2u + 2u); // the dots and the tick dots
    EXPECT_EQ(c.Count(Primitive::Circle), 1u);
    const Drawn* first = c.FindText("FAN");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->x1, 750);
    EXPECT_NEAR(first->y1, -1.2 * th, 1e-9);
    const Drawn* second = c.FindText("L= 600 м3/ч(m3/h)");
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->y1, first->y1 + th, 1e-9);
    // No value at the zero pressure tick; the flow tick at 0 has one.
    EXPECT_NE(c.FindText(" 0 "), nullptr);
    EXPECT_EQ(c.Texts().size(), 2u + 2u + 1u + 3u + 1u + 1u); // captions, ticks, lines, legend, warning
    const Drawn* tick = c.FindText(" 100 ");
    ASSERT_NE(tick, nullptr);
    EXPECT_NEAR(tick->x1, -5 * one, 1e-9);
    EXPECT_NEAR(tick->y1, 400 - th / 2, 1e-9);
    const Drawn* caption = c.FindText("L, м3/ч (m3/h)");
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->x1, 1040 - 5 * one, 1e-9);
    const Drawn* warning = c.FindText("Frq regulator is necessary!");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->font.bold);
    EXPECT_EQ(warning->font.size, 5);
    EXPECT_DOUBLE_EQ(warning->x1, 100);
    // The guide lines are dashed.
    int dashed = 0;
    for (const Drawn& l : lines) dashed += l.pen.style == LineStyle::Dash;
    EXPECT_EQ(dashed, 2);
}

// A fan curve that falls below zero pressure and runs past the flow axis, a
// system curve that rises above the pressure axis and a duty point beyond
// the axes: what lies outside the plot area is left out, and the axis
// captions stand outside it, within the surface, in every surface size.
TEST(FanChartPainter, KeepsCurvesInThePlotAreaAndCaptionsOutsideIt)
{
    FanChartModel chart = SmallChart();
    chart.curves.push_back({QbColor::Black, 2, {{700, 200, 1200, -150}, {-50, 100, 300, 100}}});
    chart.dots.push_back({QbColor::LightRed, {{900, 450}, {1000, 560}, {1020, 700}}});
    chart.dutyFlow = 1100;
    chart.dutyPressure = 600;
    for (const auto& [width, height] : {std::pair{1000, 1000}, {640, 480}, {400, 150}, {300, 100}}) {
        RecordingCanvas c(width, height);
        PaintFanChart(c, chart);
        EXPECT_EQ(test::PlottedOutside(c, chart), std::vector<std::string>{}) << width << " x " << height;
        EXPECT_EQ(test::CaptionsOutOfPlace(c, chart), std::vector<std::string>{}) << width << " x " << height;
    }
    // The parts within the area are drawn: the fan curve down to zero
    // pressure, the system dots up to the axis's top.
    RecordingCanvas c;
    PaintFanChart(c, chart);
    bool toZero = false;
    for (const Drawn& d : c.OfKind(Primitive::Line))
        toZero = toZero || (d.pen.width == 2 && d.x1 == 700 && std::abs(d.y2 - 500) < 1e-3);
    EXPECT_TRUE(toZero);
    std::size_t systemDots = 0;
    for (const Drawn& d : c.OfKind(Primitive::Point)) systemDots += d.colour == Colour(QbColor::LightRed);
    EXPECT_EQ(systemDots, 1u);
}

// A system curve and dots that rise into the upper right corner, under the
// text block and the legend: the block stands above them, and its white
// ground hides none of them, on a surface of the window's size as on a
// sheet's smaller one.
TEST(FanChartPainter, TheTextBlockHidesNoCurve)
{
    FanChartModel chart = SmallChart();
    chart.curves.push_back({QbColor::LightGreen, 3, {{600, 200, 900, 380}, {900, 380, 1040, 480}}});
    chart.dots.push_back({QbColor::LightRed, {{800, 300}, {900, 420}, {1000, 500}}});
    for (const auto& [width, height] : {std::pair{1000, 1000}, {640, 480}, {400, 300}, {300, 200}}) {
        RecordingCanvas c(width, height);
        PaintFanChart(c, chart);
        EXPECT_EQ(test::HiddenByLaterBoxes(test::ContentsOf(c)), std::vector<std::string>{}) << width << " x " << height;
    }
}

TEST(FanChartPainter, AChartNotShownPaintsNothing)
{
    RecordingCanvas c;
    PaintFanChart(c, FanChartModel{});
    EXPECT_TRUE(c.Recorded().empty());
}

TEST(RoofFanPicture, ThePictureAndInEditionFiveThePictogram)
{
    for (int edition : {0, 3, 4, 5}) {
        RecordingCanvas c(600, 400);
        PaintRoofFanPicture(c, edition);
        const auto pictures = c.OfKind(Primitive::Picture);
        ASSERT_EQ(pictures.size(), edition == 5 ? 2u : 1u);
        EXPECT_EQ(pictures[0].text, kRoofFanPicture);
        EXPECT_DOUBLE_EQ(pictures[0].x1, 0);
        if (edition != 5) continue;
        // The tile that stands for a roof fan, square, not the edition's logo.
        EXPECT_EQ(pictures[1].text, TileName(13));
        EXPECT_DOUBLE_EQ(pictures[1].x2 - pictures[1].x1, pictures[1].y2 - pictures[1].y1);
        EXPECT_DOUBLE_EQ(pictures[1].x1, 330); // beside the picture, not over it
        EXPECT_DOUBLE_EQ(pictures[1].y1, 40);
    }
    // A wide surface has the pictogram halfway across.
    RecordingCanvas wide(1000, 400);
    PaintRoofFanPicture(wide, 5);
    EXPECT_DOUBLE_EQ(wide.OfKind(Primitive::Picture)[1].x1, 500);
}

// On a surface lower or narrower than the picture (the main window on a
// laptop's screen, 1280 x 720 and 1366 x 768, a sheet's box) the whole roof
// fan shows, its proportions kept; on a larger one it keeps its own size.
TEST(RoofFanPicture, StandsWholeOnTheSurface)
{
    const struct {
        int width, height;
    } surfaces[] = {{560, 125}, {600, 195}, {250, 400}, {1000, 400}, {200, 60}};
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(std::to_string(surface.width) + " x " + std::to_string(surface.height));
        RecordingCanvas c(surface.width, surface.height);
        PaintRoofFanPicture(c, 5);
        const auto pictures = c.OfKind(Primitive::Picture);
        ASSERT_EQ(pictures.size(), 2u);
        for (const Drawn& p : pictures) {
            EXPECT_GE(p.x1, 0) << p.text;
            EXPECT_GE(p.y1, 0) << p.text;
            EXPECT_LE(p.x2, surface.width + 1e-9) << p.text;
            EXPECT_LE(p.y2, surface.height + 1e-9) << p.text;
        }
        const Drawn& fan = pictures[0];
        EXPECT_NEAR((fan.x2 - fan.x1) / (fan.y2 - fan.y1), 1.0 * kRoofFanPictureWidth / kRoofFanPictureHeight, 1e-9);
        const bool room = surface.width >= kRoofFanPictureWidth && surface.height >= kRoofFanPictureHeight;
        if (room) EXPECT_DOUBLE_EQ(fan.y2 - fan.y1, kRoofFanPictureHeight);
        else EXPECT_GE(fan.y2 - fan.y1, 0.5 * std::min(surface.height, kRoofFanPictureHeight)) << "as large as the surface takes it";
        EXPECT_GE(pictures[1].x1, fan.x2) << "the pictogram beside the picture";
    }
}

} // namespace
} // namespace qo
