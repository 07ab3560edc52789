/*
 * Computes where the main window's client area goes. It grows the window by the room its panels
 * lack, caps that size to the free screen area less the frame, then shifts the window so that its
 * frame lies inside that area.
 */
#include "OpeningGeometry.h"

#include <algorithm>

namespace qo::gui {
namespace {

// The frame's total thickness: left plus right as width, top plus bottom as height.
QSize FrameSize(const QMargins& frame) { return {frame.left() + frame.right(), frame.top() + frame.bottom()}; }

// A window of `size` at `window`'s place, its frame's top left moved back
// so that the frame ends within the free area.
QRect PlacedWithin(const QRect& window, const QSize& size, const QMargins& frame, const QRect& freeArea)
{
    const QSize frameSize = FrameSize(frame);
    // The largest frame-left x that still ends inside the area. For example, with an area 1000
    // wide at x 0, a size 900 wide and a frame 5+5: right is 1000 − 910 = 90, a frame left of 195
    // is pulled back to 90, and the client area lands at x 95.
    const int right = freeArea.x() + freeArea.width() - (size.width() + frameSize.width());
    const int bottom = freeArea.y() + freeArea.height() - (size.height() + frameSize.height());
    const int x = std::max(freeArea.x(), std::min(window.x() - frame.left(), right));
    // The max is applied last, so when the framed window is larger than the area, its top left is
    // pinned to the area's corner.
    const int y = std::max(freeArea.y(), std::min(window.y() - frame.top(), bottom));
    return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}

} // namespace

QRect OpeningGeometry(const QRect& window, const QSize& missing, const QMargins& frame, const QRect& freeArea)
{
    // Negative parts count as zero, so this never shrinks the window. isNull holds only when both
    // parts are zero.
    const QSize grow = missing.expandedTo(QSize(0, 0));
    if (grow.isNull()) return window;
    // Capped at the free area less the frame, but never below the window's current size.
    const QSize size = (window.size() + grow).boundedTo(freeArea.size() - FrameSize(frame)).expandedTo(window.size());
    return PlacedWithin(window, size, frame, freeArea);
}

QRect WithinFreeArea(const QRect& window, const QMargins& frame, const QRect& freeArea)
{
    return PlacedWithin(window, window.size().boundedTo(freeArea.size() - FrameSize(frame)), frame, freeArea);
}

} // namespace qo::gui
