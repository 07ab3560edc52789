/*
 * Carries out a view's drawing on the canvas below. A point of the view goes from the view's user
 * units to its device pixels, is shifted by the rectangle's device corner, and is then turned into
 * the user units of the canvas below, so either canvas's scale may run either way. Each primitive
 * first widens the drawn extent through Reach, then draws through OnBelow.
 */
#include "platform/ViewCanvas.h"

#include <algorithm>
#include <cmath>

namespace qo {
namespace {

// Absolute, so a reversed scale on the canvas below still gives a positive size.
int DeviceExtent(double from, double to)
{
    return static_cast<int>(std::lround(std::abs(to - from)));
}

// The part of the segment (x1, y1)-(x2, y2) inside [0, width] x [0, height]
// (Liang-Barsky), or false when none of it is.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double width, double height)
{
    // Each (p, q) pair tests one edge: left, right, top, bottom. For example, (-10, 5)-(10, 5) in
    // a 20-wide box gets from = 0.5 at the left edge and keeps to = 1, giving (0, 5)-(10, 5).
    const double dx = x2 - x1, dy = y2 - y1;
    double from = 0, to = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1, width - x1, y1, height - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) from = std::max(from, t);
        else to = std::min(to, t);
        if (from > to) return false;
    }
    // The end is set first because it is computed from the unmoved start.
    x2 = x1 + to * dx;
    y2 = y1 + to * dy;
    x1 += from * dx;
    y1 += from * dy;
    return true;
}

} // namespace

// The drawn extent starts empty, with right at the left edge and left and top at the far edges, so
// the first Reach sets all three. The corner takes the smaller device end so that a reversed scale
// below still gives the rectangle's top-left pixel.
ViewCanvas::ViewCanvas(Canvas& below, const UserRect& rect, ClearMode clear)
    : Canvas(DeviceExtent(below.DeviceX(rect.x), below.DeviceX(rect.x + rect.width)),
             DeviceExtent(below.DeviceY(rect.y), below.DeviceY(rect.y + rect.height))),
      below_(&below), deviceLeft_(std::min(below.DeviceX(rect.x), below.DeviceX(rect.x + rect.width))),
      deviceTop_(std::min(below.DeviceY(rect.y), below.DeviceY(rect.y + rect.height))), clear_(clear),
      drawnLeft_(DeviceWidth()), drawnTop_(DeviceHeight())
{
}

ViewCanvas::ViewCanvas(Canvas& below, ClearMode clear)
    : Canvas(below.DeviceWidth(), below.DeviceHeight()), below_(&below), deviceLeft_(0), deviceTop_(0), clear_(clear),
      drawnLeft_(DeviceWidth()), drawnTop_(DeviceHeight())
{
}

double ViewCanvas::BelowX(double x) const { return BelowOfDeviceX(DeviceX(x)); }

double ViewCanvas::BelowY(double y) const { return BelowOfDeviceY(DeviceY(y)); }

double ViewCanvas::BelowOfDeviceX(double x) const
{
    const Canvas& b = *below_;
    // For example, with the canvas below 800 pixels wide, ScaleLeft 0, ScaleWidth 200 and the
    // corner at 100, view device x 40 maps to (100 + 40) * 200 / 800 = 35.
    return b.ScaleLeft() + (deviceLeft_ + x) * b.ScaleWidth() / b.DeviceWidth();
}

double ViewCanvas::BelowOfDeviceY(double y) const
{
    const Canvas& b = *below_;
    return b.ScaleTop() + (deviceTop_ + y) * b.ScaleHeight() / b.DeviceHeight();
}

void ViewCanvas::Reach(double x1, double y1, double x2, double y2)
{
    // Right only grows, and left and top only shrink, each kept inside the view's device box,
    // which keeps every clamp's bounds in order.
    drawnRight_ = std::clamp(std::max(x1, x2), drawnRight_, static_cast<double>(DeviceWidth()));
    drawnLeft_ = std::clamp(std::min(x1, x2), 0.0, drawnLeft_);
    drawnTop_ = std::clamp(std::min(y1, y2), 0.0, drawnTop_);
}

template <typename Draw> void ViewCanvas::OnBelow(Draw&& draw)
{
    Canvas& b = *below_;
    // The text position of the canvas below is saved though not replaced, so the Print in DrawText
    // leaves it unmoved.
    const Pen pen0 = b.pen;
    const Fill fill0 = b.fill;
    const Font font0 = b.font;
    const Colour fore0 = b.ForeColor, back0 = b.BackColor;
    const double x0 = b.CurrentX, y0 = b.CurrentY;
    b.pen = pen;
    b.fill = fill;
    b.font = font;
    b.ForeColor = ForeColor;
    b.BackColor = BackColor;
    draw(b);
    b.pen = pen0;
    b.fill = fill0;
    b.font = font0;
    b.ForeColor = fore0;
    b.BackColor = back0;
    b.CurrentX = x0;
    b.CurrentY = y0;
}

void ViewCanvas::DrawClear()
{
    if (clear_ == ClearMode::ClearBelow) OnBelow([](Canvas& b) { b.Clear(); });
}

void ViewCanvas::DrawLine(double x1, double y1, double x2, double y2, Colour colour)
{
    // Like a picture, the view shows no line outside its rectangle.
    double a = DeviceX(x1), b = DeviceY(y1), c = DeviceX(x2), d = DeviceY(y2);
    // The clipped ends, not the given ones, are marked as drawn and mapped onto the canvas below.
    if (!ClipSegment(a, b, c, d, DeviceWidth(), DeviceHeight())) return;
    Reach(a, b, c, d);
    OnBelow([&](Canvas& below) {
        below.Line(BelowOfDeviceX(a), BelowOfDeviceY(b), BelowOfDeviceX(c), BelowOfDeviceY(d), colour);
    });
}

void ViewCanvas::DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind)
{
    Reach(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2));
    OnBelow([&](Canvas& b) { b.Box(BelowX(x1), BelowY(y1), BelowX(x2), BelowY(y2), colour, kind); });
}

void ViewCanvas::DrawCircle(double x, double y, double radius, Colour colour)
{
    const double r = DeviceWidthOf(radius);
    Reach(DeviceX(x) - r, DeviceY(y) - r, DeviceX(x) + r, DeviceY(y) + r);
    // The radius below is the mapped distance from the centre to the point one radius to its
    // right, made positive for a reversed scale.
    OnBelow([&](Canvas& b) { b.Circle(BelowX(x), BelowY(y), std::abs(BelowX(x + radius) - BelowX(x)), colour); });
}

void ViewCanvas::DrawPoint(double x, double y, Colour colour)
{
    const double dx = DeviceX(x), dy = DeviceY(y);
    if (dx < 0 || dy < 0 || dx > DeviceWidth() || dy > DeviceHeight()) return;
    Reach(dx, dy, dx, dy);
    OnBelow([&](Canvas& b) { b.PSet(BelowX(x), BelowY(y), colour); });
}

void ViewCanvas::DrawText(double x, double y, const std::string& text)
{
    // The text's top-left corner stays at the point whichever way either scale runs.
    Reach(DeviceX(x), DeviceY(y), DeviceX(x) + DeviceTextWidth(text), DeviceY(y) + DeviceLineHeight());
    OnBelow([&](Canvas& b) {
        b.CurrentX = BelowX(x);
        b.CurrentY = BelowY(y);
        b.Print(text);
    });
}

void ViewCanvas::DrawPicture(const std::string& picture, double x, double y, double width, double height)
{
    Reach(DeviceX(x), DeviceY(y), DeviceX(x + width), DeviceY(y + height));
    OnBelow([&](Canvas& b) {
        const double left = BelowX(x), top = BelowY(y);
        b.PaintPicture(picture, left, top, BelowX(x + width) - left, BelowY(y + height) - top);
    });
}

double ViewCanvas::DeviceTextWidth(const std::string& text) const
{
    Canvas& b = *below_;
    const Font font0 = b.font;
    b.font = font;
    // The view's font is lent to the canvas below for measuring in its units. For example, 10
    // units on an 800-pixel canvas of scale width -200 give 40 pixels.
    const double width = b.TextWidth(text) * b.DeviceWidth() / std::abs(b.ScaleWidth());
    b.font = font0;
    return width;
}

double ViewCanvas::DeviceLineHeight() const
{
    Canvas& b = *below_;
    const Font font0 = b.font;
    b.font = font;
    const double height = b.TextHeight() * b.DeviceHeight() / std::abs(b.ScaleHeight());
    b.font = font0;
    return height;
}

} // namespace qo
