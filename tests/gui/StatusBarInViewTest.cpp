// A compact two-tier unit after its run, in windows smaller than what it
// shows: the status bar (the run's outcome and the designation) stands in
// view at the window's foot however the window scrolls, and every stop the
// keys reach is scrolled into view.
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "TwoTierCompact.h"

namespace qo {
namespace {

struct FootWindow {
    const char* name;
    QSize size;
};

// Windows maximised on the laptop screens (less the title bar and a task
// bar), and windows the user made smaller than the panels.
const FootWindow kFootWindows[] = {
    {"Screen1280x720", QSize(1280, 648)}, {"Screen1366x768", QSize(1366, 696)}, {"Window760x460", QSize(760, 460)}, {"Window640x400", QSize(640, 400)}};

class StatusBarInView : public test::LoadedMainWindow, public ::testing::WithParamInterface<FootWindow> {
protected:
    void SetUp() override
    {
        test::LoadedMainWindow::SetUp();
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        ASSERT_NO_FATAL_FAILURE(test::RunTwoTierCompact(window, m));
        window.resize(GetParam().size);
        QApplication::processEvents();
        ASSERT_EQ(window.size(), GetParam().size);
    }

    QScrollArea* Scroll() { return window.findChild<QScrollArea*>(QStringLiteral("frmQO_Scroll")); }
};

// The status bar lies whole in the window, on its bottom edge.
void ExpectStatusBarAtTheFoot(QMainWindow& window)
{
    auto* bar = window.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    ASSERT_TRUE(bar->isVisible());
    const QRect placed(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    EXPECT_TRUE(window.rect().contains(placed)) << "the status bar lies at y " << placed.y() << " in a window " << window.height() << " high";
    EXPECT_EQ(placed.bottom(), window.rect().bottom()) << "the status bar stands at the window's foot";
    EXPECT_GE(bar->height(), bar->sizeHint().height()) << "the status bar is shown whole";
}

TEST_P(StatusBarInView, StandsAtTheWindowsFootHoweverTheWindowScrolls)
{
    QScrollArea* scroll = Scroll();
    for (const bool atEnd : {false, true}) {
        SCOPED_TRACE(atEnd ? "scrolled to the end" : "scrolled to the start");
        scroll->verticalScrollBar()->setValue(atEnd ? scroll->verticalScrollBar()->maximum() : 0);
        QApplication::processEvents();
        ExpectStatusBarAtTheFoot(window);
        EXPECT_TRUE(window.grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/status-bar-%1-%2.png")
                                           .arg(QLatin1String(GetParam().name), QLatin1String(atEnd ? "end" : "start"))));
    }
    const QString designation = window.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1"))->text();
    EXPECT_FALSE(designation.trimmed().isEmpty()) << "the status bar names the unit calculated";
}

// The part of the stop that the scroll area shows: all of it, or as much as
// the shown part holds.
void ExpectStopInView(QWidget* stop, QScrollArea& scroll)
{
    QWidget* viewport = scroll.viewport();
    const QRect placed(stop->mapTo(viewport, QPoint(0, 0)), stop->size());
    const QRect shown = placed.intersected(viewport->rect());
    EXPECT_GE(shown.width(), std::min(placed.width(), viewport->width())) << stop->objectName().toStdString() << " is out of view across";
    EXPECT_GE(shown.height(), std::min(placed.height(), viewport->height())) << stop->objectName().toStdString() << " is out of view down";
}

TEST_P(StatusBarInView, TabScrollsEveryStopIntoView)
{
    QScrollArea* scroll = Scroll();
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(modifier == Qt::NoModifier ? "Tab" : "Shift+Tab");
        window.findChild<QWidget*>(QStringLiteral("Text4_0"))->setFocus(Qt::TabFocusReason);
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
            QApplication::processEvents();
            QWidget* stop = QApplication::focusWidget();
            ASSERT_NE(stop, nullptr);
            if (scroll->widget()->isAncestorOf(stop)) ExpectStopInView(stop, *scroll);
            ExpectStatusBarAtTheFoot(window);
            if (stop == first) break;
        }
        EXPECT_EQ(QApplication::focusWidget(), first) << "the keys come back round";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, StatusBarInView, ::testing::ValuesIn(kFootWindows),
                         [](const ::testing::TestParamInfo<FootWindow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
