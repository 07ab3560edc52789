#pragma once
// Where the main window opens: the size it is given, grown to what the
// unit's panels need, within the free area of its screen.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace qo::gui {

// The window's geometry (without its frame) grown by `missing`, the room
// its panels need beyond what it shows, but with its frame no larger than
// the screen's free area; then moved, where it would reach past that area,
// to lie within it. A window that misses nothing keeps its geometry.
QRect OpeningGeometry(const QRect& window, const QSize& missing, const QMargins& frame, const QRect& freeArea);

// The window's geometry (without its frame) made no larger than its frame
// leaves of the free area, and moved, where its frame reaches past that
// area, to lie within it: a window the program sized before the window
// manager told it of the frame.
QRect WithinFreeArea(const QRect& window, const QMargins& frame, const QRect& freeArea);

} // namespace qo::gui
