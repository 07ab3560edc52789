/*
 * Walks the keyboard focus round a window and checks each stop from its pixels.
 * ExpectEveryStopShowsItsFocus grabs each stop with the focus, presses Tab, grabs it again, and
 * needs MarkedPixels to find at least kLeastMarkedPixels pixels that differ by 3:1. ShowsNothing
 * reports empty views and list boxes as faulty stops.
 */
#include "FocusWalk.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "FrameColour.h"

namespace qo::test {

int MarkedPixels(const QImage& focused, const QImage& left)
{
    constexpr double kLeastContrast = 3.0;
    // Pictures of different sizes count as nothing marked, so a stop that resizes between its
    // grabs fails.
    if (focused.size() != left.size()) return 0;
    int marked = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (ContrastRatio(QColor(focused.pixel(x, y)), QColor(left.pixel(x, y))) >= kLeastContrast) ++marked;
    return marked;
}

namespace {

// A table, list or list box with nothing in it to choose.
bool ShowsNothing(const QWidget* stop)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(stop))
        return view->model() == nullptr || view->model()->rowCount() == 0;
    if (const auto* list = qobject_cast<const QComboBox*>(stop)) return list->count() == 0;
    return false;
}

} // namespace

void ExpectEveryStopShowsItsFocus(QWidget* start)
{
    start->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The walk measures against the widget that took the focus, which need not be `start`.
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    // The walk is capped at 80 presses, so a cycle that never returns ends and fails at the last
    // check.
    for (int press = 0; press < 80; ++press) {
        QWidget* stop = QApplication::focusWidget();
        ASSERT_NE(stop, nullptr);
        EXPECT_FALSE(ShowsNothing(stop)) << stop->objectName().toStdString() << " is an empty stop";
        const QImage focused = stop->grab().toImage();
        QTest::keyClick(stop, Qt::Key_Tab);
        QApplication::processEvents();
        // The only stop of its window keeps the focus: it is seen without it.
        const bool alone = QApplication::focusWidget() == stop;
        if (alone) stop->clearFocus();
        QApplication::processEvents();
        const QImage left = stop->grab().toImage();
        // The focus goes back to the stop so that the break check below ends the walk on it.
        if (alone) stop->setFocus(Qt::TabFocusReason);
        EXPECT_GE(MarkedPixels(focused, left), kLeastMarkedPixels)
            << stop->metaObject()->className() << " " << stop->objectName().toStdString() << " shows no focus";
        if (QApplication::focusWidget() == first) break;
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab comes back round";
}

} // namespace qo::test
