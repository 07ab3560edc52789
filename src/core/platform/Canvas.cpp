/*
 * Implements the device-independent part of Canvas. User coordinates are mapped to device pixels
 * through the current user scale, and device lengths are mapped back. Each public drawing call
 * hands its user coordinates to the matching pure virtual Draw operation, then moves the text
 * position. Text advances by the device text metrics converted to user units, signed to follow the
 * direction of the scale's axes.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

namespace qo {

// Device sizes are raised to at least 1 so that no mapping divides by zero. The starting scale
// covers the device in pixels: left 0, top 0, width and height equal to the device size.
Canvas::Canvas(int deviceWidth, int deviceHeight)
    : deviceWidth_(std::max(deviceWidth, 1)), deviceHeight_(std::max(deviceHeight, 1)),
      scale_{0, 0, static_cast<double>(deviceWidth_), static_cast<double>(deviceHeight_)}
{
}

void Canvas::Scale(double x1, double y1, double x2, double y2)
{
    // A zero extent would map everything to one line of pixels and divide by
    // zero on the way back: the scale stays as it was.
    if (x1 == x2 || y1 == y2) return;
    scale_ = {x1, y1, x2 - x1, y2 - y1};
}

double Canvas::DeviceX(double x) const
{
    // Example: on a 400 by 300 device, Scale(0, 100, 200, 0) gives {0, 100, 200, -100}.
    // DeviceY(25) is then (25 - 100) * 300 / -100 = 225.
    return (x - scale_.left) * deviceWidth_ / scale_.width;
}

double Canvas::DeviceY(double y) const
{
    return (y - scale_.top) * deviceHeight_ / scale_.height;
}

double Canvas::UserWidth(double pixels) const
{
    // The absolute value keeps lengths positive when an axis is flipped by a negative scale
    // extent.
    return pixels * std::abs(scale_.width) / deviceWidth_;
}

double Canvas::UserHeight(double pixels) const
{
    return pixels * std::abs(scale_.height) / deviceHeight_;
}

double Canvas::DeviceWidthOf(double userWidth) const
{
    return std::abs(userWidth * deviceWidth_ / scale_.width);
}

void Canvas::Clear()
{
    DrawClear();
    CurrentX = 0;
    CurrentY = 0;
}

void Canvas::Line(double x1, double y1, double x2, double y2, Colour colour)
{
    DrawLine(x1, y1, x2, y2, colour);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind)
{
    DrawBox(x1, y1, x2, y2, colour, kind);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Circle(double x, double y, double radius, Colour colour)
{
    // A negative radius is drawn as its magnitude.
    DrawCircle(x, y, std::abs(radius), colour);
    CurrentX = x;
    CurrentY = y;
}

void Canvas::PSet(double x, double y, Colour colour)
{
    DrawPoint(x, y, colour);
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Print(const std::string& text)
{
    DrawText(CurrentX, CurrentY, text);
    // The advance takes the sign of the scale width, so with a negative width the text position
    // moves towards smaller x.
    CurrentX += std::copysign(TextWidth(text), scale_.width);
}

void Canvas::EndLine()
{
    CurrentX = 0;
    // The line step takes the sign of the scale height, so the next line always lands lower on the
    // surface, whichever way y grows.
    CurrentY += std::copysign(TextHeight(), scale_.height);
}

void Canvas::PaintPicture(const std::string& picture, double x, double y, double width, double height)
{
    DrawPicture(picture, x, y, width, height);
}

double Canvas::TextWidth(const std::string& text) const
{
    return UserWidth(DeviceTextWidth(text));
}

double Canvas::TextHeight() const
{
    return UserHeight(DeviceLineHeight());
}

} // namespace qo
