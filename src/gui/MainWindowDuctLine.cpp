// The main window's duct-line surface (Picture2): the duct-line drawing or
// the roof-fan picture, painted from the model; the duct-line drawing keeps
// the scale its frame left and reads the clicks and the pointer through it.
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "MainWindow.h"
#include "drawing/DuctLineDrawing.h"
#include "unit/DuctLineSelection.h"

namespace qo {

void MainWindow::Picture2_Paint(Canvas& c)
{
    const std::optional<DuctScale> kept = PaintScreenDuctSurface(m_, c);
    if (!kept) return;
    // The frame's scale stays on the surface for the next drawing.
    m_.view.main.Picture2ScaleWidth = kept->width;
    m_.view.main.Picture2ScaleHeight = kept->height;
}

float MainWindow::Picture2_UserX(QPointF at) const
{
    const auto* picture = Ctl<QWidget>(QStringLiteral("Picture2"));
    return static_cast<float>(at.x() * m_.view.main.Picture2ScaleWidth / std::max(picture->width(), 1));
}

void MainWindow::Picture2_MouseDown(QMouseEvent* event)
{
    const int button = event->button() == Qt::LeftButton ? kLeftButton : event->button() == Qt::RightButton ? kRightButton : 4;
    const bool popup = qo::Picture2_MouseDown(m_, button, Picture2_UserX(event->position()));
    ShowModel();
    if (popup) PopUp("mnuR", event->globalPosition());
}

void MainWindow::Picture2_ToolTip(QHelpEvent* event)
{
    const std::string tip = qo::Picture2_Tooltip(m_, Picture2_UserX(event->pos()));
    QToolTip::showText(event->globalPos(), QString::fromStdString(tip), Ctl<QWidget>(QStringLiteral("Picture2")));
}

} // namespace qo
