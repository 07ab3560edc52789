#include "CanvasPicture.h"

#include <utility>

namespace qo {

void CanvasPicture::SetPainter(Painter painter, QtCanvas::PictureSource pictures)
{
    painter_ = std::move(painter);
    pictures_ = std::move(pictures);
    update();
}

void CanvasPicture::paintEvent(QPaintEvent*)
{
    if (!painter_) return;
    QtCanvas canvas(*this, pictures_);
    painter_(canvas);
}

} // namespace qo
