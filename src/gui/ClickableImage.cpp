/*
 * Shows a pixmap at its own size and emits clicked on a left-button press; SetPicture resizes the
 * widget to the new picture and schedules a repaint.
 */
#include "ClickableImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace qo {

void ClickableImage::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    resize(picture_.size());
    update();
}

void ClickableImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void ClickableImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit clicked();
}

} // namespace qo
