#pragma once
// A canvas that paints nothing and remembers every primitive with the state
// it was drawn in, so that tests check what a drawing draws ("the text 1200
// at (x, y)") without a screen. Its text metrics are fixed per character, so
// layouts that measure text come out the same on every machine.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace qo {

enum class Primitive { Clear, Line, Box, Circle, Point, Text, Picture };

// One recorded primitive, in user units.
struct Drawn {
    Primitive kind = Primitive::Clear;
    // Line: its ends. Box: its corners. Circle, Point: (x1, y1) is the
    // centre. Text: its box, top-left (x1, y1) to (x1 + width, y1 + height)
    // along the scale. Picture: its box.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0;  // Circle
    Colour colour;      // outline; ForeColor for Text; BackColor for Clear
    BoxKind box = BoxKind::Outline;
    std::string text;   // Text; the picture's name for Picture
    Pen pen;
    Fill fill;
    Font font;
};

class RecordingCanvas : public Canvas {
public:
    // Fixed metrics: each character (not byte) is this many points of the
    // font size wide in device pixels, a line this many points high.
    static constexpr double kCharWidthPerPoint = 0.5;
    static constexpr double kLineHeightPerPoint = 1.5;

    explicit RecordingCanvas(int deviceWidth = 1000, int deviceHeight = 1000);

    const std::vector<Drawn>& Recorded() const { return recorded_; }
    std::size_t Count(Primitive kind) const;
    std::vector<Drawn> OfKind(Primitive kind) const;
    // The texts in the order drawn.
    std::vector<std::string> Texts() const;
    // The first text drawn that equals text, or nullptr.
    const Drawn* FindText(const std::string& text) const;

protected:
    void DrawClear() override;
    void DrawLine(double x1, double y1, double x2, double y2, Colour colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind) override;
    void DrawCircle(double x, double y, double radius, Colour colour) override;
    void DrawPoint(double x, double y, Colour colour) override;
    void DrawText(double x, double y, const std::string& text) override;
    void DrawPicture(const std::string& picture, double x, double y, double width, double height) override;
    double DeviceTextWidth(const std::string& text) const override;
    double DeviceLineHeight() const override;

private:
    Drawn& Record(Primitive kind, double x1, double y1, double x2, double y2, Colour colour);

    std::vector<Drawn> recorded_;
};

} // namespace qo
