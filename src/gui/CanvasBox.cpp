#include "CanvasBox.h"

#include "QtCanvas.h"

namespace qo::gui {

CanvasBox::CanvasBox(Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasBox::paintEvent(QPaintEvent*)
{
    QtCanvas canvas(*this);
    canvas.Clear();
    painter_(canvas);
}

} // namespace qo::gui
