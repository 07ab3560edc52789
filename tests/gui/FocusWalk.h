#pragma once
// The keyboard's walk round a window, checked from the pixels: every stop
// shows that it has the focus. Grabbed with the focus and again once Tab has
// moved on, the stop's own pixels change somewhere by at least 3:1 (the
// contrast a mark that is no text needs against what surrounds it).
#include <QImage>

class QWidget;

namespace qo::test {

inline constexpr int kLeastMarkedPixels = 8;

// The pixels of the two pictures of one control that differ by 3:1.
int MarkedPixels(const QImage& focused, const QImage& left);

// Tabs from `start` round its window: each stop shows its focus, none is an
// empty table, list or list box, and Tab comes back round to `start`'s stop.
void ExpectEveryStopShowsItsFocus(QWidget* start);

} // namespace qo::test
