/*
 * Each paint builds a QtCanvas over the widget with the stored pictures, calls its Clear, then
 * runs the stored painter on it.
 */
#include "CanvasBox.h"


namespace qo::gui {

CanvasBox::CanvasBox(Painter painter, QtCanvas::PictureSource pictures, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)), pictures_(std::move(pictures))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasBox::paintEvent(QPaintEvent*)
{
    QtCanvas canvas(*this, pictures_);
    canvas.Clear();
    painter_(canvas);
}

} // namespace qo::gui
