// The main window opens so that every unit fits the screen it is on: at
// nine tenths of the screen's free area, grown to what the fullest unit's
// panels need (a two-tier unit on a 1366 x 768 screen) but never past that
// area, and keeps that size and place; a window the user sized keeps its
// size and scrolls.
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "OpeningGeometry.h"
#include "SettingsWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

// A window with a frame of a title bar and thin borders on a screen's free
// area, and the room its panels miss.
struct OpeningCase {
    const char* name;
    QRect freeArea;
    QRect window; // without its frame
    QSize missing;
    QRect expected;
};

TEST(OpeningGeometry, GrowsByWhatThePanelsMissWithinTheFreeArea)
{
    const QMargins frame(2, 30, 2, 2);
    // 1366 x 768 less a task bar of 40 at the foot: the window at 90 % is 1229 x 655, at (68, 66).
    const QRect laptop(0, 0, 1366, 728);
    const QRect opened(68, 66, 1229, 655);
    const QRect rightScreen(1920, 0, 1366, 728);
    const OpeningCase cases[] = {
        {"a unit that fits keeps the window", laptop, opened, QSize(0, 0), opened},
        {"a unit of less room keeps the window", laptop, opened, QSize(-200, -100), opened},
        {"a wider unit widens it, the frame kept on the screen", laptop, opened, QSize(100, 0), QRect(35, 66, 1329, 655)},
        {"a two-tier unit takes the free area at most", laptop, opened, QSize(300, 200), QRect(2, 30, 1362, 696)},
        {"a screen right of another", rightScreen, opened.translated(1920, 0), QSize(300, 200), QRect(1922, 30, 1362, 696)},
        {"a large screen grows the window in place", QRect(0, 0, 2560, 1400), QRect(128, 70, 2304, 1260), QSize(80, 40),
         QRect(128, 70, 2384, 1300)},
        {"a window left of and above the free area is moved into it", laptop, QRect(-40, -20, 1229, 655), QSize(100, 0),
         QRect(2, 30, 1329, 655)},
        {"a window reaching left of a screen right of another", rightScreen, QRect(1880, 66, 1229, 655), QSize(100, 0),
         QRect(1922, 66, 1329, 655)},
        {"a free area below a bar at the top", QRect(0, 40, 1366, 728), QRect(68, 50, 1229, 655), QSize(0, 20),
         QRect(68, 70, 1229, 675)},
    };
    for (const OpeningCase& c : cases) {
        const QRect fitted = gui::OpeningGeometry(c.window, c.missing, frame, c.freeArea);
        EXPECT_EQ(fitted, c.expected) << c.name;
        EXPECT_TRUE(c.freeArea.contains(fitted.marginsAdded(frame))) << c.name;
    }
}

// A window the program sized and placed before the window manager told it
// of its frame: the frame is kept within the free area.
TEST(OpeningGeometry, AFrameReportedLateIsKeptWithinTheFreeArea)
{
    const QMargins frame(2, 30, 2, 2);
    const QRect laptop(0, 0, 1366, 728);
    const QRect rightScreen(1920, 0, 1366, 728);
    const OpeningCase cases[] = {
        {"a window within the free area keeps its geometry", laptop, QRect(68, 66, 1229, 655), {}, QRect(68, 66, 1229, 655)},
        {"a window at the free area's corner moves in by its frame", laptop, QRect(0, 0, 1229, 655), {}, QRect(2, 30, 1229, 655)},
        {"a window as large as the free area gives its frame room", laptop, QRect(0, 0, 1366, 728), {}, QRect(2, 30, 1362, 696)},
        {"a window reaching right of the free area", laptop, QRect(200, 66, 1229, 655), {}, QRect(135, 66, 1229, 655)},
        {"a screen right of another", rightScreen, QRect(1920, 0, 1366, 728), {}, QRect(1922, 30, 1362, 696)},
    };
    for (const OpeningCase& c : cases) {
        const QRect kept = gui::WithinFreeArea(c.window, frame, c.freeArea);
        EXPECT_EQ(kept, c.expected) << c.name;
        EXPECT_TRUE(c.freeArea.contains(kept.marginsAdded(frame))) << c.name;
    }
}

struct MainWindowOpening : test::LoadedMainWindow {
    QScrollArea* Scroll() { return window.findChild<QScrollArea*>(QStringLiteral("frmQO_Scroll")); }
    QWidget* Client() { return window.findChild<QWidget*>(QStringLiteral("frmQO_Client")); }

    // The window shown, and the window manager's answers to it (the frame,
    // the place, the size) come, as they have before a user can act on it.
    // The offscreen platform answers at once.
    void Settle()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return QApplication::processEvents();
        (void)QTest::qWaitFor([this] { return window.frameGeometry() != window.geometry(); }, 2000);
        QTest::qWait(200);
    }

    // The panels are shown whole, or the window fills the free area in the
    // direction they scroll in.
    void ExpectTheUnitFits(const std::string& unit)
    {
        Settle();
        const QRect free = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(free.contains(frame)) << unit;
        const QSize least = Client()->minimumSize();
        const QSize shown = Scroll()->viewport()->size();
        if (least.width() > shown.width()) {
            EXPECT_EQ(frame.width(), free.width()) << unit << ": scrolls across";
        }
        if (least.height() > shown.height()) {
            EXPECT_EQ(frame.height(), free.height()) << unit << ": scrolls down";
        }
    }
};

// On the test's screen (the offscreen platform's, or the one its options
// give), the window opens at 90 %, or as much larger as the fullest panel of
// any unit needs (on a screen of 1280 x 720 or 1366 x 768: a two-tier unit's
// columns, a compact unit's variant tables), and keeps that size while a
// two-tier and a two-stream compact unit come, each shown whole or
// scrolling where the screen has no more room.
void OpenAndMakeATwoTierUnit(MainWindowOpening& t, int language)
{
    const QSize nineTenths = t.window.screen()->availableGeometry().size() * 0.9;
    t.m.view.settings.Combo3 = language;
    t.window.frmNastr().Combo3_Click();
    t.window.ShowModel();
    t.window.show();
    t.ExpectTheUnitFits("the start unit");
    const QSize opened = t.window.size();
    EXPECT_GE(opened.width(), nineTenths.width());
    EXPECT_GE(opened.height(), nineTenths.height());

    t.window.mnuU_Click(0);
    test::ApplyWizardUnit(t.m, t.prompt, "10000", "300");
    test::AddExhaustTier(t.m, "10000", "300");
    t.window.RunCommand("mnuRun");
    t.ExpectTheUnitFits("the two-tier unit");
    QSize fullest = t.Client()->minimumSize();
    t.window.mnuU_Click(8);
    test::ComposeCompact(t.m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    t.window.Form_Resize();
    t.ExpectTheUnitFits("the two-stream compact unit");
    fullest = fullest.expandedTo(t.Client()->minimumSize());
    EXPECT_EQ(t.window.size(), opened) << "the window changes its size with the unit";
    // Grown, the window is no larger than those units need, and their scroll
    // bars where the screen cannot show them whole.
    const int bar = t.window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t.Scroll());
    const QSize room = t.Scroll()->maximumViewportSize();
    if (opened.width() > nineTenths.width()) {
        EXPECT_LE(room.width(), fullest.width() + bar) << "a window grown wider than the units need";
    }
    if (opened.height() > nineTenths.height()) {
        EXPECT_LE(room.height(), fullest.height() + bar) << "a window grown higher than the units need";
    }

    // Made smaller by the user, the window keeps its size and scrolls.
    const QSize small(700, 500);
    t.window.resize(small);
    t.Settle();
    EXPECT_EQ(t.window.size(), small);
}

// A window the user sized smaller than a two-tier unit needs keeps its size
// when the second tier comes: its panels scroll.
TEST_F(MainWindowOpening, AWindowTheUserSizedKeepsItsSizeWhenASecondTierComes)
{
    window.ShowModel();
    window.show();
    Settle();
    const QSize userSized = QSize(1087, 591).boundedTo(window.screen()->availableGeometry().size() * 0.8);
    window.resize(userSized);
    Settle();
    ASSERT_EQ(window.size(), userSized);

    window.mnuU_Click(0);
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    test::AddExhaustTier(m, "10000", "300");
    window.RunCommand("mnuRun");
    Settle();
    const QSize least = Client()->minimumSize(), shown = Scroll()->viewport()->size();
    ASSERT_FALSE(least.boundedTo(shown) == least) << "the two-tier unit needs no more room than the window shows";
    EXPECT_EQ(window.size(), userSized);
    EXPECT_EQ(Scroll()->horizontalScrollBar()->isVisible(), least.width() > shown.width());
    EXPECT_EQ(Scroll()->verticalScrollBar()->isVisible(), least.height() > shown.height());
}

// A unit that grows the window before the window manager has framed and
// placed it (a project opened at start-up): the frame ends within the free
// area all the same, whichever order the window manager reports in.
TEST_F(MainWindowOpening, AUnitFittedBeforeTheWindowIsFramedFitsTheScreen)
{
    window.ShowModel();
    window.show();
    window.mnuU_Click(0);
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    test::AddExhaustTier(m, "10000", "300");
    window.RunCommand("mnuRun");
    ExpectTheUnitFits("the two-tier unit");
}

// A window manager that answers the opening's fitting with a size of its
// own (keeping the window within the screen): the window keeps that size
// when a second tier comes, which scrolls in it.
TEST_F(MainWindowOpening, TheWindowManagersAnswerToTheOpeningIsKept)
{
    window.ShowModel();
    window.show();
    Settle();
    const QSize nineTenths = window.screen()->availableGeometry().size() * 0.9;
    if (window.size() == nineTenths) GTEST_SKIP() << "the start unit needs no fitting on this screen";
    const QSize answered = window.size() - QSize(16, 0);
    window.resize(answered);
    QResizeEvent report(answered, window.size());
    QSpontaneKeyEvent::setSpontaneous(&report); // as the window system reports it
    static_cast<QObject&>(window).event(&report);

    window.mnuU_Click(0);
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    test::AddExhaustTier(m, "10000", "300");
    window.RunCommand("mnuRun");
    ASSERT_GT(Client()->minimumWidth(), Scroll()->viewport()->width()) << "the two-tier unit needs no more room than the window shows";
    Settle();
    EXPECT_EQ(window.size(), answered);
    EXPECT_TRUE(Scroll()->horizontalScrollBar()->isVisible());
}

// The section table and the end-element table show every column whole in
// their cell areas, and the cell areas lie in the part of the window on
// show: no column is reached only by a scroll bar, the table's or the
// window's. A laptop's screen (1280 x 720, 1366 x 768) leaves the window
// room for it; a narrower screen need not.
void ExpectTheTablesShowAllTheirColumns(MainWindowOpening& t, const std::string& unit)
{
    t.ExpectTheUnitFits(unit);
    if (t.window.screen()->availableGeometry().width() < 1280) return;
    const QWidget* window = t.Scroll()->viewport();
    for (const char* name : {"MSFlexGrid1", "MSFlexGrid2"}) {
        const auto* table = t.window.findChild<QTableWidget*>(QLatin1String(name));
        ASSERT_NE(table, nullptr) << name;
        ASSERT_GT(table->columnCount(), 0) << unit << ": " << name;
        const QRect cells(table->viewport()->mapTo(window, QPoint(0, 0)), table->viewport()->size());
        EXPECT_TRUE(window->rect().contains(cells)) << unit << ": " << name << " reaches past the window";
        const int shown = table->viewport()->width();
        for (int col = 0; col < table->columnCount(); ++col) {
            const int right = table->columnViewportPosition(col) + table->columnWidth(col);
            EXPECT_LE(right, shown) << unit << ": " << name << " column " << col << " ends past its cell area";
        }
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << unit << ": " << name << " scrolls across";
    }
}

// The start unit and a one-tier unit after a run, or a two-tier unit after
// a run, in the window opened on the test's screen in a language.
void OpenAndShowTheTables(MainWindowOpening& t, int language, bool twoTiers)
{
    t.m.view.settings.Combo3 = language;
    t.window.frmNastr().Combo3_Click();
    t.window.ShowModel();
    t.window.show();
    if (!twoTiers) ExpectTheTablesShowAllTheirColumns(t, "the start unit");
    t.window.mnuU_Click(0);
    test::ApplyWizardUnit(t.m, t.prompt, "10000", "300");
    if (twoTiers) test::AddExhaustTier(t.m, "10000", "300");
    t.window.RunCommand("mnuRun");
    ASSERT_EQ(t.m.run.CalcOk(), 1);
    ExpectTheTablesShowAllTheirColumns(t, twoTiers ? "the two-tier unit" : "the one-tier unit");
}

TEST_F(MainWindowOpening, TheTablesShowAllTheirColumnsForAOneTierUnitInRussian) { OpenAndShowTheTables(*this, 0, false); }
TEST_F(MainWindowOpening, TheTablesShowAllTheirColumnsForAOneTierUnitInEnglish) { OpenAndShowTheTables(*this, 1, false); }
TEST_F(MainWindowOpening, TheTablesShowAllTheirColumnsForATwoTierUnitInRussian) { OpenAndShowTheTables(*this, 0, true); }
TEST_F(MainWindowOpening, TheTablesShowAllTheirColumnsForATwoTierUnitInEnglish) { OpenAndShowTheTables(*this, 1, true); }

TEST_F(MainWindowOpening, TheUnitFitsTheScreenItIsOnInRussian) { OpenAndMakeATwoTierUnit(*this, 0); }
TEST_F(MainWindowOpening, TheUnitFitsTheScreenItIsOnInEnglish) { OpenAndMakeATwoTierUnit(*this, 1); }

} // namespace
} // namespace qo
