/*
 * Records each drawing primitive as a Drawn entry, copying the pen, fill and font current at the
 * call, and measures text from the font size alone. The queries then read the recording back in
 * the order drawn.
 */
#include "platform/RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace qo {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a character.
std::size_t CharacterCount(const std::string& text)
{
    // A byte of the form 10xxxxxx continues a character, so counting the others counts characters:
    // a two-byte Cyrillic letter counts once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

RecordingCanvas::RecordingCanvas(int deviceWidth, int deviceHeight) : Canvas(deviceWidth, deviceHeight) {}

// Returns the stored entry so that each caller sets its own extra field (box kind, radius, text);
// the reference holds only until the next Record, since push_back may move the vector's elements.
Drawn& RecordingCanvas::Record(Primitive kind, double x1, double y1, double x2, double y2, Colour colour)
{
    Drawn d;
    d.kind = kind;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.colour = colour;
    d.pen = pen;
    d.fill = fill;
    d.font = font;
    recorded_.push_back(std::move(d));
    return recorded_.back();
}

void RecordingCanvas::DrawClear()
{
    // Clear keeps the back colour as its colour, which a test reads to see what the surface was
    // cleared to.
    Record(Primitive::Clear, 0, 0, 0, 0, BackColor);
}

void RecordingCanvas::DrawLine(double x1, double y1, double x2, double y2, Colour colour)
{
    Record(Primitive::Line, x1, y1, x2, y2, colour);
}

void RecordingCanvas::DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind)
{
    Record(Primitive::Box, x1, y1, x2, y2, colour).box = kind;
}

void RecordingCanvas::DrawCircle(double x, double y, double radius, Colour colour)
{
    // A circle keeps its centre in both ends.
    Record(Primitive::Circle, x, y, x, y, colour).radius = radius;
}

void RecordingCanvas::DrawPoint(double x, double y, Colour colour)
{
    Record(Primitive::Point, x, y, x, y, colour);
}

void RecordingCanvas::DrawText(double x, double y, const std::string& text)
{
    // The far corner follows the sign of the scale: with ScaleHeight -100, y 50 and TextHeight 5,
    // y2 is 45, so the box runs the way the text extends on the device.
    const double x2 = x + std::copysign(TextWidth(text), ScaleWidth());
    const double y2 = y + std::copysign(TextHeight(), ScaleHeight());
    Record(Primitive::Text, x, y, x2, y2, ForeColor).text = text;
}

void RecordingCanvas::DrawPicture(const std::string& picture, double x, double y, double width, double height)
{
    // A picture has no colour of its own; its name goes in text.
    Record(Primitive::Picture, x, y, x + width, y + height, Colour{}).text = picture;
}

double RecordingCanvas::DeviceTextWidth(const std::string& text) const
{
    // With size 10, "Fan" is 3 × 10 × 0.5 = 15 device pixels wide.
    return static_cast<double>(CharacterCount(text)) * font.size * kCharWidthPerPoint;
}

double RecordingCanvas::DeviceLineHeight() const
{
    // With size 10, a line is 15 device pixels high.
    return font.size * kLineHeightPerPoint;
}

std::size_t RecordingCanvas::Count(Primitive kind) const
{
    return static_cast<std::size_t>(
        std::count_if(recorded_.begin(), recorded_.end(), [kind](const Drawn& d) { return d.kind == kind; }));
}

std::vector<Drawn> RecordingCanvas::OfKind(Primitive kind) const
{
    std::vector<Drawn> found;
    std::copy_if(recorded_.begin(), recorded_.end(), std::back_inserter(found),
                 [kind](const Drawn& d) { return d.kind == kind; });
    return found;
}

std::vector<std::string> RecordingCanvas::Texts() const
{
    std::vector<std::string> texts;
    for (const Drawn& d : recorded_)
        if (d.kind == Primitive::Text) texts.push_back(d.text);
    return texts;
}

const Drawn* RecordingCanvas::FindText(const std::string& text) const
{
    const auto it = std::find_if(recorded_.begin(), recorded_.end(),
                                 [&text](const Drawn& d) { return d.kind == Primitive::Text && d.text == text; });
    // Points into the recording, so it holds only until something more is drawn.
    return it == recorded_.end() ? nullptr : &*it;
}

} // namespace qo
