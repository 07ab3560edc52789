#pragma once
// A drawing surface with a user scale. Drawings, charts and data sheets are
// written against it once; the screen, the printer and the tests each supply
// their own implementation.
#include <string>

namespace qo {

// The 16 colours of the classic palette, by number.
enum class QbColor {
    Black = 0, Blue, Green, Cyan, Red, Magenta, Brown, LightGray,
    DarkGray, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Maps the user rectangle (x1,y1)-(x2,y2) onto the whole surface.
    virtual void Scale(double x1, double y1, double x2, double y2) = 0;
    virtual void Clear() = 0;
    virtual void Line(double x1, double y1, double x2, double y2, QbColor color) = 0;
    virtual void Box(double x1, double y1, double x2, double y2, QbColor color, bool filled) = 0;
    virtual void Circle(double x, double y, double radius, QbColor color) = 0;
    // Text with its top-left corner at (x, y).
    virtual void Text(double x, double y, const std::string& text, QbColor color) = 0;
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
};

} // namespace qo
