#pragma once
// A drawing surface with a user scale. Drawings, charts and data sheets are
// written against it once; the screen, the printer and the tests each supply
// their own implementation.
//
// The surface keeps its state until it is changed, as a picture box does:
// the user scale, the pen, the fill, the font, the fore and back colours and
// the text position. The shapes take their outline colour as an argument
// (pass ForeColor for "the foreground colour"); text is drawn in ForeColor.
#include <cstdint>
#include <string>

namespace qo {

// The 16 colours of the classic palette, by number.
enum class QbColor {
    Black = 0, Blue, Green, Cyan, Red, Magenta, Brown, LightGray,
    DarkGray, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White
};

// A colour as red, green, blue; a palette colour converts to it.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    // Not explicit: a palette colour is a colour wherever one is asked for.
    constexpr Colour(QbColor c) : Colour(PaletteEntry(c)) {}
    bool operator==(const Colour&) const = default;

private:
    static constexpr Colour PaletteEntry(QbColor c)
    {
        constexpr std::uint8_t kPalette[16][3] = {
            {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0},     {128, 0, 128},
            {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
            {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
        const auto& e = kPalette[static_cast<int>(c) & 15];
        return {e[0], e[1], e[2]};
    }
};

// Dash style of lines, box outlines and circles (DrawStyle 0, 1, 2).
enum class LineStyle { Solid, Dash, Dot };

// Interior of box outlines and circles (FillStyle 1, 0, 7): none, the fill
// colour, or a diagonal cross hatch in the fill colour.
enum class FillPattern { Transparent, Solid, DiagonalCross };

// What a box is: its outline (interior by the fill) or a box filled with the
// outline colour.
enum class BoxKind { Outline, Filled };

struct Pen {
    int width = 1; // pixels of the device (DrawWidth)
    LineStyle style = LineStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Fill {
    FillPattern pattern = FillPattern::Transparent;
    Colour colour = QbColor::Black;
    bool operator==(const Fill&) const = default;
};

struct Font {
    std::string name = "Arial";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool transparent = true; // false: the text's box is painted in BackColor first
    bool operator==(const Font&) const = default;
};

// The user rectangle that covers the whole surface: (left, top) is the
// top-left corner, (left + width, top + height) the bottom-right one. A
// negative height makes y grow upwards.
struct UserScale {
    double left = 0, top = 0, width = 1, height = 1;
    bool operator==(const UserScale&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Fill fill;
    Font font;
    Colour ForeColor = QbColor::Black;
    Colour BackColor = QbColor::White;
    double CurrentX = 0, CurrentY = 0; // text position: top-left corner of the next text

    // Size of the surface in device pixels.
    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }

    // Maps (x1, y1) to the top-left corner of the surface and (x2, y2) to
    // its bottom-right corner. Until it is called the scale is in pixels.
    void Scale(double x1, double y1, double x2, double y2);
    const UserScale& CurrentScale() const { return scale_; }
    double ScaleLeft() const { return scale_.left; }
    double ScaleTop() const { return scale_.top; }
    double ScaleWidth() const { return scale_.width; }
    double ScaleHeight() const { return scale_.height; }

    // Device position of a user point.
    double DeviceX(double x) const;
    double DeviceY(double y) const;

    // Paints the whole surface in BackColor; the text position becomes (0, 0).
    void Clear();
    // A line; the text position becomes its end, so that the next line can
    // continue from (CurrentX, CurrentY).
    void Line(double x1, double y1, double x2, double y2, Colour colour);
    // A box with corners (x1, y1) and (x2, y2); the text position becomes (x2, y2).
    void Box(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind);
    // A circle round (x, y); the radius is measured along x. The text
    // position becomes the centre.
    void Circle(double x, double y, double radius, Colour colour);
    // A dot as wide as the pen; the text position becomes the dot.
    void PSet(double x, double y, Colour colour);
    // Text in the font and ForeColor at the text position, which then moves
    // past the text on the same line.
    void Print(const std::string& text);
    // Ends the printed line: x returns to 0, y moves one line of the font down.
    void EndLine();
    // A named picture stretched over the box from (x, y), width by height.
    void PaintPicture(const std::string& picture, double x, double y, double width, double height);

    // Width of a one-line text and height of one line of text in the
    // current font, in user units (always positive).
    double TextWidth(const std::string& text) const;
    double TextHeight() const;

protected:
    Canvas(int deviceWidth, int deviceHeight);

    // The device operations. Coordinates are the user's; an implementation
    // maps them with DeviceX/DeviceY and reads pen, fill and font as they stand.
    virtual void DrawClear() = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind) = 0;
    virtual void DrawCircle(double x, double y, double radius, Colour colour) = 0;
    virtual void DrawPoint(double x, double y, Colour colour) = 0;
    virtual void DrawText(double x, double y, const std::string& text) = 0;
    virtual void DrawPicture(const std::string& picture, double x, double y, double width, double height) = 0;
    // Width of a one-line text and height of one line, in device pixels, in
    // the current font.
    virtual double DeviceTextWidth(const std::string& text) const = 0;
    virtual double DeviceLineHeight() const = 0;

    // User length of a device length along x and along y (positive).
    double UserWidth(double pixels) const;
    double UserHeight(double pixels) const;
    // Device length of a user length along x (positive).
    double DeviceWidthOf(double userWidth) const;

private:
    int deviceWidth_;
    int deviceHeight_;
    UserScale scale_;
};

} // namespace qo
