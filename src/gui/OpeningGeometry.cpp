#include "OpeningGeometry.h"

#include <algorithm>

namespace qo::gui {

QRect OpeningGeometry(const QRect& window, const QSize& missing, const QMargins& frame, const QRect& freeArea)
{
    const QSize grow = missing.expandedTo(QSize(0, 0));
    if (grow.isNull()) return window;
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize size = (window.size() + grow).boundedTo(freeArea.size() - frameSize).expandedTo(window.size());
    // The frame's top left, moved back so that the frame ends within the free area.
    const int right = freeArea.x() + freeArea.width() - (size.width() + frameSize.width());
    const int bottom = freeArea.y() + freeArea.height() - (size.height() + frameSize.height());
    const int x = std::max(freeArea.x(), std::min(window.x() - frame.left(), right));
    const int y = std::max(freeArea.y(), std::min(window.y() - frame.top(), bottom));
    return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}

} // namespace qo::gui
