/*
 * Paints the nineteen numbered tile pictograms as white line figures on an orange square, in a 100
 * by 100 unit space. PaintTilePictogram resets the canvas, draws the filled square with a width-1
 * pen, then widens the pen to 4 for the figures that the switch draws directly or through
 * Polyline, Arrow and Zigzag. TileNumber inverts TileName.
 */
#include "drawing/TilePictograms.h"

#include <cmath>
#include <vector>

#include "drawing/UnitSketch.h"

namespace qo {
namespace {

constexpr Colour kOrange{240, 130, 20};
constexpr Colour kWhite{255, 255, 255};

struct Point {
    double x, y;
};

// Joins consecutive points; the closing edge is added only for three or more points, so a closed
// two-point list stays one segment.
void Polyline(Canvas& c, const std::vector<Point>& points, bool closed = false)
{
    for (std::size_t k = 1; k < points.size(); ++k) c.Line(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, kWhite);
    if (closed && points.size() > 2) c.Line(points.back().x, points.back().y, points.front().x, points.front().y, kWhite);
}

// Draws the shaft, then two 10-unit head strokes at 2.6 radians either side of the shaft's
// direction, so they point back along it. For (50,50) to (20,50) the angle is pi and the strokes
// end near (28.6, 44.8) and (28.6, 55.2).
void Arrow(Canvas& c, Point from, Point to)
{
    c.Line(from.x, from.y, to.x, to.y, kWhite);
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    for (double side : {2.6, -2.6})
        c.Line(to.x, to.y, to.x + 10 * std::cos(angle + side), to.y + 10 * std::sin(angle + side), kWhite);
}

// Seven points alternate between x and x + 14 while y steps by 10 from 20 to 80, giving six
// strokes; x = 43 centres the figure on 50.
void Zigzag(Canvas& c, double x)
{
    std::vector<Point> points;
    for (int k = 0; k <= 6; ++k) points.push_back({x + (k % 2 == 0 ? 0 : 14), 20 + k * 10.0});
    Polyline(c, points);
}

} // namespace

int TileNumber(const std::string& pictureName)
{
    // Compares against every number in turn; an empty or unmatched name falls through to 0.
    for (int n = 1; n <= kTilePictograms; ++n)
        if (pictureName == TileName(n)) return n;
    return 0;
}

void PaintTilePictogram(Canvas& c, int n)
{
    c.Scale(0, 0, 100, 100);
    c.BackColor = kWhite;
    c.Clear();
    c.fill.pattern = FillPattern::Transparent;
    c.pen = {1, LineStyle::Solid};
    c.Box(4, 4, 96, 96, kOrange, BoxKind::Filled);
    c.pen.width = 4;
    switch (n) {
    case 1: Polyline(c, {{30, 25}, {75, 50}, {30, 75}}, true); break;
    case 2: Polyline(c, {{70, 25}, {25, 50}, {70, 75}}, true); break;
    case 3:
        c.Line(35, 20, 35, 80, kWhite);
        c.Line(65, 20, 65, 80, kWhite);
        c.Circle(50, 35, 8, kWhite);
        c.Circle(50, 65, 8, kWhite);
        break;
    case 4: Zigzag(c, 43); break;
    case 5:
        Zigzag(c, 30);
        Zigzag(c, 56);
        break;
    case 6:
        c.Line(25, 50, 75, 50, kWhite);
        c.Line(50, 25, 50, 75, kWhite);
        break;
    case 7: Polyline(c, {{58, 15}, {38, 52}, {60, 48}, {42, 85}}); break;
    case 8: c.Line(25, 50, 75, 50, kWhite); break;
    case 9:
        c.Line(25, 30, 75, 30, kWhite);
        Polyline(c, {{38, 80}, {38, 45}, {58, 45}, {62, 55}, {58, 62}, {38, 62}});
        c.Line(50, 62, 64, 80, kWhite);
        break;
    case 10:
        c.Line(20, 20, 80, 80, kWhite);
        c.Line(80, 20, 20, 80, kWhite);
        Polyline(c, {{50, 20}, {80, 50}, {50, 80}, {20, 50}}, true);
        break;
    case 11:
        c.Line(38, 20, 38, 80, kWhite);
        c.Line(62, 20, 62, 80, kWhite);
        break;
    case 12:
        c.Circle(50, 50, 28, kWhite);
        Arrow(c, {30, 25}, {60, 18});
        Arrow(c, {70, 75}, {40, 82});
        break;
    case 13:
        c.Line(40, 25, 60, 25, kWhite);
        Polyline(c, {{50, 35}, {70, 75}, {30, 75}}, true);
        break;
    case 14:
        Polyline(c, {{70, 30}, {35, 50}, {70, 70}});
        c.Circle(35, 50, 3, kWhite);
        break;
    case 15:
        Arrow(c, {25, 75}, {50, 25});
        Arrow(c, {50, 25}, {75, 75});
        Arrow(c, {75, 75}, {25, 75});
        break;
    case 16:
        Arrow(c, {50, 50}, {20, 50});
        Arrow(c, {50, 50}, {80, 50});
        break;
    case 17:
        Arrow(c, {50, 50}, {50, 20});
        Arrow(c, {50, 50}, {50, 80});
        break;
    case 18: Polyline(c, {{25, 72}, {50, 25}, {75, 72}}, true); break;
    case 19:
        c.Line(50, 85, 50, 40, kWhite);
        Polyline(c, {{35, 40}, {65, 40}});
        for (double x : {30.0, 50.0, 70.0}) c.Line(50, 40, x, 18, kWhite);
        break;
    // Numbers outside 1..19, including the 0 that TileNumber returns for an unknown name, leave
    // the bare orange square.
    default: break;
    }
}

} // namespace qo
