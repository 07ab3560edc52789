/*
 * Holds a painter and its picture source. Each paint runs the painter on a QtCanvas over the
 * widget, then draws the focus frame while the widget has focus. Rendered runs a painter on a new
 * RGB32 image instead, of any size and dpi, filled with the back colour. SetPainter and focus
 * changes schedule a repaint.
 */
#include "CanvasPicture.h"

#include <QPainter>
#include <QPen>

#include <utility>

namespace qo {
namespace {

constexpr int kFocusFrameWidth = 2; // pixels

} // namespace

void CanvasPicture::SetPainter(Painter painter, QtCanvas::PictureSource pictures)
{
    painter_ = std::move(painter);
    pictures_ = std::move(pictures);
    update();
}

QImage CanvasPicture::Rendered(QSize size, double dpi) const { return Rendered(size, dpi, painter_); }

QImage CanvasPicture::Rendered(QSize size, double dpi, const Painter& painter) const
{
    return Rendered(size, dpi, painter, pictures_);
}

QImage CanvasPicture::Rendered(QSize size, double dpi, const Painter& painter, const QtCanvas::PictureSource& pictures) const
{
    QImage image(size, QImage::Format_RGB32);
    // The dpi is turned into dots per metre and rounded by adding 0.5 before truncating: 96 dpi
    // gives 3779.53 + 0.5, which becomes 3780.
    const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(palette().color(backgroundRole()));
    if (painter) {
        QtCanvas canvas(image, pictures);
        painter(canvas);
    }
    return image;
}

void CanvasPicture::paintEvent(QPaintEvent*)
{
    if (painter_) {
        QtCanvas canvas(*this, pictures_);
        painter_(canvas);
    }
    PaintFocusFrame();
}

// A dashed frame just inside the edge, black or white, whichever stands out
// from the back colour: the keys reach the picture (Delete, the arrows).
void CanvasPicture::PaintFocusFrame()
{
    if (!hasFocus()) return;
    QPainter painter(this);
    const QColor back = palette().color(backgroundRole());
    QPen pen(qGray(back.rgb()) >= 128 ? Qt::black : Qt::white, kFocusFrameWidth, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so an inset of half its width (1 pixel) keeps the frame
    // within the widget.
    const int inset = kFocusFrameWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

void CanvasPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CanvasPicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace qo
