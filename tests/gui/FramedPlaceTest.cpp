// Under a window manager, which frames the windows and places them by their
// frames, the dialogs kept between showings (the section properties window,
// the settings window, the project information window) open where they then stay, frame included: every
// later showing comes back to the place of the first. Run on an X display
// with a window manager (tests/gui/under-window-manager.sh, a ctest of its
// own); on the offscreen platform there is no frame to place, and it is
// skipped.
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QWindow>
#include <QLocale>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QRect>
#include <QTest>
#include <QTreeView>
#include <QHeaderView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "OpenSettings.h"
#include "PropertiesWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

// The window as the manager shows it: its frame and its inside.
struct Placed {
    QRect frame, inside;
};

// Waits until the manager has framed and placed a window just shown and
// handled what that caused: the window is on the screen, framed, and has
// kept its frame and inside for a while. On a loaded machine the manager
// frames and places a window late, so no fixed wait would do. The frame is
// read from the window's handle, which asks the display each time: the
// widget's own frame keeps the margins it last learned of until the window
// next moves or changes its size, which a window the manager frames where
// it stands need not do.
Placed Settled(const QWidget& window)
{
    constexpr int kLongest = 20000, kStill = 400, kLook = 25;
    QWindow* const shown = window.windowHandle();
    if (shown == nullptr) return {window.frameGeometry(), window.geometry()};
    static_cast<void>(QTest::qWaitForWindowExposed(shown, kLongest));
    const auto placed = [shown] { return Placed{shown->frameGeometry(), shown->geometry()}; };
    static_cast<void>(QTest::qWaitFor([&] { return shown->frameGeometry() != shown->geometry(); }, kLongest));
    Placed last = placed();
    QElapsedTimer still, overall;
    still.start();
    overall.start();
    while (still.elapsed() < kStill && overall.elapsed() < kLongest) {
        QTest::qWait(kLook);
        const Placed now = placed();
        if (now.frame != last.frame || now.inside != last.inside) {
            last = now;
            still.restart();
        }
    }
    return last;
}

class FramedPlace : public test::LoadedMainWindow {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X display with a window manager: tests/gui/under-window-manager.sh";
        test::LoadedMainWindow::SetUp();
    }

    // The main window on the screen, framed and placed by the manager.
    void ShowMainWindow()
    {
        window.resize(1000, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settled(window);
        window.ShowModel();
    }
};

// A file dialog's list shows its columns whole (name, size, type, date),
// the dates with the margins of their cells.
void ExpectFileListWhole(const QWidget& dialog)
{
    const auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(files, nullptr);
    EXPECT_LE(files->header()->length(), files->viewport()->width()) << "the file list cuts its columns";
    const QString date = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const int margins = 2 * (files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, files) + 1);
    EXPECT_GE(files->header()->sectionSize(3), files->fontMetrics().horizontalAdvance(date) + margins) << "the dates are cut";
}

// Opens a window three times; `open` shows it and calls its argument with
// the window while it is open, then closes it.
using Opening = std::function<void(const std::function<void(QWidget&)>&)>;

void ExpectPlacedOnce(const Opening& open)
{
    std::vector<Placed> opened, settled;
    for (int showing = 0; showing < 3; ++showing)
        open([&](QWidget& shown) {
            opened.push_back({shown.frameGeometry(), shown.geometry()});
            settled.push_back(Settled(shown));
        });
    ASSERT_EQ(settled.size(), 3u);
    ASSERT_NE(settled[0].frame, settled[0].inside) << "no window manager framed the window";
    for (std::size_t i = 0; i < settled.size(); ++i) {
        SCOPED_TRACE("showing " + std::to_string(i));
        EXPECT_EQ(settled[i].frame, settled[0].frame) << "the frame moves against the first showing";
        EXPECT_EQ(settled[i].inside, settled[0].inside) << "the inside moves against the first showing";
        EXPECT_EQ(opened[i].inside.size(), settled[i].inside.size()) << "the window changes its size once shown";
    }
}

TEST_F(FramedPlace, PropertiesWindowOpensWhereItStays)
{
    m = test::WizardUnit("10000", "300");
    ShowMainWindow();
    ExpectPlacedOnce([&](const std::function<void(QWidget&)>& inside) {
        test::OpenProperties(window, [&](gui::PropertiesWindow& props) { inside(props); });
    });
}

TEST_F(FramedPlace, SettingsWindowOpensWhereItStays)
{
    ShowMainWindow();
    ExpectPlacedOnce([&](const std::function<void(QWidget&)>& inside) {
        EXPECT_TRUE(test::WhileSettingsOpen(window, [&](QDialog& settings) {
            inside(settings);
            settings.reject();
        }));
    });
}

TEST_F(FramedPlace, ProjectInformationWindowOpensWhereItStays)
{
    ShowMainWindow();
    ExpectPlacedOnce([&](const std::function<void(QWidget&)>& inside) {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* info = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            reached = info != nullptr && info->objectName() == QStringLiteral("frmInfo");
            if (info == nullptr) return;
            if (reached) inside(*info);
            info->reject();
        });
        window.RunCommand("mnuInfo");
        EXPECT_TRUE(reached);
    });
}

// The main window keeps the frame it opened with, place and size, while
// the unit changes: a second tier, a two-stream compact unit, no sections.
TEST_F(FramedPlace, MainWindowKeepsItsPlaceWhenTheUnitChanges)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect opened = Settled(window).frame;
    window.mnuU_Click(0);
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    test::AddExhaustTier(m, "10000", "300");
    window.RunCommand("mnuRun");
    EXPECT_EQ(Settled(window).frame, opened) << "the two-tier unit moves the window";
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    window.Form_Resize();
    EXPECT_EQ(Settled(window).frame, opened) << "the two-stream compact unit moves the window";
    prompt.answers = {PromptAnswer::Yes};
    window.RunCommand("mnuDelAll");
    EXPECT_EQ(Settled(window).frame, opened) << "deleting the sections moves the window";
}

// The file dialogs of Save and Open stand beside the input and result
// columns, which stay in sight while the dialog is open; the main window
// has the size it opens with on a laptop's screen.
TEST_F(FramedPlace, FileDialogsLeaveTheInputAndResultColumnsInSight)
{
    window.resize(1229, 691);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settled(window);
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    const QWidget* columns = window.findChild<QWidget*>(QStringLiteral("Frame1_Columns"));
    const QRect inSight(columns->mapToGlobal(QPoint(0, 0)), columns->size());
    for (const char* command : {"mnuSave", "mnuOpen"}) {
        SCOPED_TRACE(command);
        bool reached = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            reached = dialog != nullptr;
            if (dialog == nullptr) return;
            const Placed placed = Settled(*dialog);
            EXPECT_FALSE(placed.frame.intersects(inSight)) << "the dialog covers the columns";
            EXPECT_TRUE(dialog->screen()->availableGeometry().contains(placed.frame)) << "the dialog leaves the screen";
            ExpectFileListWhole(*dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        window.RunCommand(command);
        EXPECT_TRUE(reached);
    }
}

// With a two-stream compact unit the columns leave the dialogs less room
// beside them than their file lists need: the dialog takes the room its
// list's columns need whole (name, size, type, the whole date), and covers the input
// and result columns no further than the screen makes it.
TEST_F(FramedPlace, FileDialogsShowTheirColumnsWholeBesideATwoStreamUnit)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settled(window);
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    window.Form_Resize();
    const QWidget* columns = window.findChild<QWidget*>(QStringLiteral("Frame1_Columns"));
    const int columnsRight = columns->mapToGlobal(QPoint(columns->width(), 0)).x();
    for (const char* command : {"mnuSave", "mnuOpen"}) {
        SCOPED_TRACE(command);
        bool reached = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            reached = dialog != nullptr;
            if (dialog == nullptr) return;
            const Placed placed = Settled(*dialog);
            const QRect free = dialog->screen()->availableGeometry();
            EXPECT_TRUE(free.contains(placed.frame)) << "the dialog leaves the screen";
            ExpectFileListWhole(*dialog);
            EXPECT_GE(placed.frame.left(), std::min(columnsRight, free.right() + 1 - placed.frame.width()))
                << "the dialog covers more of the columns than the screen makes it";
            static_cast<QDialog*>(dialog)->reject();
        });
        window.RunCommand(command);
        EXPECT_TRUE(reached);
    }
}

} // namespace
} // namespace qo
