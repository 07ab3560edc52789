#include "FocusWalk.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "FrameColour.h"

namespace qo::test {

int MarkedPixels(const QImage& focused, const QImage& left)
{
    constexpr double kLeastContrast = 3.0;
    if (focused.size() != left.size()) return 0;
    int marked = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (ContrastRatio(QColor(focused.pixel(x, y)), QColor(left.pixel(x, y))) >= kLeastContrast) ++marked;
    return marked;
}

void ExpectEveryStopShowsItsFocus(QWidget* start)
{
    start->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    for (int press = 0; press < 80; ++press) {
        QWidget* stop = QApplication::focusWidget();
        ASSERT_NE(stop, nullptr);
        const QImage focused = stop->grab().toImage();
        QTest::keyClick(stop, Qt::Key_Tab);
        QApplication::processEvents();
        // The only stop of its window keeps the focus: it is seen without it.
        const bool alone = QApplication::focusWidget() == stop;
        if (alone) stop->clearFocus();
        QApplication::processEvents();
        const QImage left = stop->grab().toImage();
        if (alone) stop->setFocus(Qt::TabFocusReason);
        EXPECT_GE(MarkedPixels(focused, left), kLeastMarkedPixels)
            << stop->metaObject()->className() << " " << stop->objectName().toStdString() << " shows no focus";
        if (QApplication::focusWidget() == first) break;
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab comes back round";
}

} // namespace qo::test
