// The main window's unit drawing (Picture1): painted from the model through
// a canvas on the widget, and read back through the painted scale when it is
// clicked.
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <stdexcept>

#include "MainWindow.h"
#include "QtCanvas.h"
#include "drawing/PaintUnit.h"
#include "unit/Selection.h"

namespace qo {

void MainWindow::Picture1_Paint()
{
    auto* picture = Ctl<QWidget>(QStringLiteral("Picture1"));
    QtCanvas canvas(*picture, [this](const std::string& name) { return PastedPicture(name); });
    picture1Scale_.reset();
    // A damaged unit's drawing stops at the step that reads past its tables.
    try {
        if (PaintUnit(m_, canvas)) picture1Scale_ = canvas.CurrentScale();
    } catch (const std::out_of_range&) {
        picture1Scale_.reset();
    }
}

std::optional<std::pair<float, float>> MainWindow::Picture1_UnitPoint(QPointF at) const
{
    if (!picture1Scale_) return std::nullopt;
    const auto* picture = Ctl<QWidget>(QStringLiteral("Picture1"));
    const UserScale& s = *picture1Scale_;
    return std::pair{static_cast<float>(s.left + at.x() * s.width / std::max(picture->width(), 1)),
                     static_cast<float>(s.top + at.y() * s.height / std::max(picture->height(), 1))};
}

void MainWindow::Picture1_LeftDown(QMouseEvent* event)
{
    const auto point = Picture1_UnitPoint(event->position());
    if (!point) return;
    if (qo::Picture1_LeftDown(m_, point->first, point->second) != 0) SelectCurrentRow();
    ShowModel();
}

void MainWindow::Picture1_ToolTip(QHelpEvent* event)
{
    const auto point = Picture1_UnitPoint(event->pos());
    if (!point) return;
    const std::string tip = qo::Picture1_Tooltip(m_, point->first, point->second);
    QToolTip::showText(event->globalPos(), QString::fromStdString(tip), Ctl<QWidget>(QStringLiteral("Picture1")));
}

} // namespace qo
