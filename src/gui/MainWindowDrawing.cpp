// The main window's unit drawing (Picture1): painted from the model through
// a canvas on the widget, and read back through the painted scale when it is
// clicked.
#include <QMouseEvent>
#include <QWidget>

#include "MainWindow.h"
#include "QtCanvas.h"
#include "TilePictures.h"
#include "drawing/PaintUnit.h"
#include "unit/Selection.h"

namespace qo {

void MainWindow::Picture1_Paint()
{
    auto* picture = Ctl<QWidget>(QStringLiteral("Picture1"));
    QtCanvas canvas(*picture, gui::TilePicture);
    if (PaintUnit(m_, canvas)) picture1Scale_ = canvas.CurrentScale();
    else picture1Scale_.reset();
}

void MainWindow::Picture1_LeftDown(QMouseEvent* event)
{
    if (!picture1Scale_) return;
    const auto* picture = Ctl<QWidget>(QStringLiteral("Picture1"));
    const QPointF at = event->position();
    const UserScale& s = *picture1Scale_;
    const double x = s.left + at.x() * s.width / std::max(picture->width(), 1);
    const double y = s.top + at.y() * s.height / std::max(picture->height(), 1);
    if (qo::Picture1_LeftDown(m_, static_cast<float>(x), static_cast<float>(y)) != 0) SelectCurrentRow();
    ShowModel();
}

} // namespace qo
