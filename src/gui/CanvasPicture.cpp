#include "CanvasPicture.h"

#include <utility>

namespace qo {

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
    if (!painter_) return;
    QtCanvas canvas(*this, pictures_);
    painter_(canvas);
}

} // namespace qo
