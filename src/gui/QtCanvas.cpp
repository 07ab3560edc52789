/*
 * Draws the Canvas operations with one QPainter held open on the device for the canvas's whole
 * life, converting each user-scale point through the base class's DeviceX and DeviceY before
 * painting. Each draw call sets the pen from the canvas's pen state and the given colour, and the
 * brush from its fill state, just before it paints, so a change of pen, fill or font between calls
 * takes effect on the next call. Text is painted and measured with the same font, built from the
 * canvas's font state, and with the device's own metrics, so a measured width matches the painted
 * text.
 */
#include "QtCanvas.h"

#include <QFontMetricsF>
#include <algorithm>

#include "FrameColour.h"

namespace qo {
namespace {

// Maps the canvas's line style to Qt's; Solid and any value outside the enum both give a solid
// line.
Qt::PenStyle QtPenStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// The length is passed explicitly, so the whole string converts even if it holds zero bytes.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtCanvas::QtCanvas(QPaintDevice& device, PictureSource pictures)
    : Canvas(device.width(), device.height()), device_(device), painter_(&device), pictures_(std::move(pictures))
{
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

QRectF QtCanvas::DeviceBox(double x1, double y1, double x2, double y2) const
{
    // Normalized so the rectangle is the same whichever way the scale's y axis runs: if y1 maps to
    // device 300 and y2 to 100, the box still starts at 100 with a positive height.
    return QRectF(Device(x1, y1), Device(x2, y2)).normalized();
}

void QtCanvas::UsePen(Colour colour)
{
    // A pen width below 1, such as 0, is raised to 1 so that thin lines still show one pixel wide.
    QPen p(ToQColor(colour), std::max(pen.width, 1), QtPenStyle(pen.style));
    painter_.setPen(p);
}

void QtCanvas::UseFill()
{
    // A pattern not listed here leaves the painter's previous brush in place.
    switch (fill.pattern) {
    case FillPattern::Transparent: painter_.setBrush(Qt::NoBrush); return;
    case FillPattern::Solid: painter_.setBrush(QBrush(ToQColor(fill.colour), Qt::SolidPattern)); return;
    case FillPattern::DiagonalCross: painter_.setBrush(QBrush(ToQColor(fill.colour), Qt::DiagCrossPattern)); return;
    }
}

QFont QtCanvas::DeviceFont() const
{
    QFont f(FromUtf8(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

void QtCanvas::DrawClear()
{
    painter_.fillRect(QRectF(0, 0, DeviceWidth(), DeviceHeight()), ToQColor(BackColor));
}

void QtCanvas::DrawLine(double x1, double y1, double x2, double y2, Colour colour)
{
    UsePen(colour);
    painter_.drawLine(Device(x1, y1), Device(x2, y2));
}

void QtCanvas::DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind)
{
    UsePen(colour);
    // A filled box uses its line colour as a solid brush; any other kind takes the canvas's fill
    // pattern.
    if (kind == BoxKind::Filled) painter_.setBrush(ToQColor(colour));
    else UseFill();
    painter_.drawRect(DeviceBox(x1, y1, x2, y2));
}

void QtCanvas::DrawCircle(double x, double y, double radius, Colour colour)
{
    UsePen(colour);
    UseFill();
    // The radius is converted as a horizontal width and used for both axes, so the circle stays
    // round even when the two axes scale differently.
    const double r = DeviceWidthOf(radius);
    painter_.drawEllipse(Device(x, y), r, r);
}

void QtCanvas::DrawPoint(double x, double y, Colour colour)
{
    UsePen(colour);
    painter_.drawPoint(Device(x, y));
}

void QtCanvas::DrawText(double x, double y, const std::string& text)
{
    const QFont f = DeviceFont();
    const QFontMetricsF metrics(f, &device_);
    const QString s = FromUtf8(text);
    // The text's top-left corner is at the device point, whichever way the scale runs.
    const QRectF box(Device(x, y), QSizeF(metrics.horizontalAdvance(s), metrics.height()));
    // An opaque font first paints the text's box in BackColor, hiding whatever was drawn under it.
    if (!font.transparent) painter_.fillRect(box, ToQColor(BackColor));
    painter_.setFont(f);
    painter_.setPen(ToQColor(ForeColor));
    // TextDontClip lets glyphs that overhang the measured box still show.
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, s);
}

void QtCanvas::DrawPicture(const std::string& picture, double x, double y, double width, double height)
{
    // With no picture source, or a name it gives a null image for, nothing is drawn.
    if (!pictures_) return;
    const QImage image = pictures_(picture);
    if (!image.isNull()) painter_.drawImage(DeviceBox(x, y, x + width, y + height), image);
}

double QtCanvas::DeviceTextWidth(const std::string& text) const
{
    // Uses the same font and device metrics as DrawText, so layout computed from this width
    // matches the painted text.
    return QFontMetricsF(DeviceFont(), &device_).horizontalAdvance(FromUtf8(text));
}

double QtCanvas::DeviceLineHeight() const
{
    return QFontMetricsF(DeviceFont(), &device_).height();
}

} // namespace qo
