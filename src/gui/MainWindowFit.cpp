// The main window's size rule and the fitting of its upper panel to what it
// shows. The size rule: the window, opened at nine tenths of its
// screen's free area, grows at its first showing to what the fullest panel
// of any unit needs, within that area, and keeps that size and place while
// the units change; its frame lies within that area whichever order the
// window manager reports the frame, the place and the size in.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QWindow>

#include "MainPanels.h"
#include "MainWindow.h"
#include "OpeningGeometry.h"
#include "RequiredChild.h"
#include "SectionGrids.h"

namespace qo {
namespace {

// How long after a fitting a size the window system reports is the window
// manager's answer to it (a window manager may keep a window within the
// screen, or report the size it had before the fitting).
constexpr int kAnswerMilliseconds = 1000;

// The margins of the window's frame as the window system reports them;
// none before the window manager has framed the window.
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry(), shown = window.geometry();
    return {shown.left() - frame.left(), shown.top() - frame.top(), frame.right() - shown.right(), frame.bottom() - shown.bottom()};
}

// The upper panel's rows: the variant list's and the variant tables'.
constexpr int kVariantListRows = 3;
constexpr int kVariantTableRows = 6;
// The status label's left edge, its least width beside a variant table and
// the gap between them.
constexpr int kStatusLeft = 8;
constexpr int kLeastStatusWidth = 100;
constexpr int kStatusGap = 4;

// A caption or a box shown since the columns were last laid out reaches the
// frames around it only through posted layout requests: the frames take
// their new sizes now, the innermost first, so that the columns are
// measured with what they show.
void TakeNewSizes(QWidget* columns)
{
    const QList<QWidget*> inner = columns->findChildren<QWidget*>();
    for (auto w = inner.crbegin(); w != inner.crend(); ++w)
        if (QLayout* layout = (*w)->layout()) layout->activate();
}

} // namespace

QSize MainWindow::FitUpperPanel()
{
    auto* frame = gui::RequiredChild<QWidget>(client_, "Frame1");
    // The columns as wide as the frames they show need: the exhaust side
    // and results take their room only in a two-tier unit.
    auto* columns = gui::RequiredChild<QWidget>(frame, "Frame1_Columns");
    // Measured twice: a frame that shrinks (shorter captions in another
    // language, a box or side hidden) keeps its old width through the first
    // pass, since its captions and boxes take their new sizes only when the
    // columns give it its place; the columns, sized from that old width,
    // keep their inputs and results too wide. The second pass measures the
    // frames as they now are, so that the panel is the same however the
    // unit's last change came (a pick of a variant row, a run, a language).
    for (int pass = 0; pass < 2; ++pass) {
        TakeNewSizes(columns);
        columns->adjustSize();
    }
    columns->move(0, 0);
    const int top = columns->height() + 4;
    const int half = columns->width() / 2;
    QTableWidget* tables[] = {gui::RequiredChild<QTableWidget>(frame, "MSFlexGrid3_0"),
                              gui::RequiredChild<QTableWidget>(frame, "MSFlexGrid3_1")};
    const bool tablesShown = std::any_of(std::begin(tables), std::end(tables), [frame](const QTableWidget* t) { return t->isVisibleTo(frame); });
    // The variant list stands below the columns, beside the status; the
    // variant tables take its place.
    auto* variants = gui::RequiredChild<QWidget>(frame, "List2");
    variants->setGeometry(half + 12, top, std::max(columns->width() - half - 12, 0), kVariantListRows * kRowHeight);
    int bottom = top + kRowHeight;
    if (!tablesShown) bottom = std::max(bottom, variants->geometry().bottom() + 1);
    // The variant tables stand below the results, clear of the inputs
    // column, and reach left where their columns need it, so that the
    // unit's drawing below the panel keeps its room: a compact unit lists
    // up to a few dozen variants.
    const QRect results = gui::RequiredChild<QWidget>(columns, "Frame1_Results")->geometry();
    const int tablesTop = results.bottom() + 1 + kStatusGap;
    int clearLeft = kStatusLeft + kLeastStatusWidth + kStatusGap;
    for (const char* name : {"Frame2", "Frame1_Choice"})
        if (const QRect inputs = gui::RequiredChild<QWidget>(columns, name)->geometry(); inputs.bottom() >= tablesTop)
            clearLeft = std::max(clearLeft, inputs.right() + 1 + kStatusGap);
    int tablesWidth = 0;
    for (const QTableWidget* table : tables)
        if (table->isVisibleTo(frame)) tablesWidth = std::max(tablesWidth, gui::UnwrappedWidth(*table));
    const int tablesLeft = std::max(clearLeft, std::min(results.left(), columns->width() - tablesWidth));
    const int columnsRight = std::max(columns->width(), tablesLeft + tablesWidth);
    int statusRight = variants->x() - kStatusGap;
    for (QTableWidget* table : tables) {
        table->setGeometry(tablesLeft, tablesTop, columnsRight - tablesLeft, gui::HeightForRows(*table, kVariantTableRows));
        if (!table->isVisibleTo(frame)) continue;
        bottom = std::max(bottom, table->geometry().bottom() + 1);
        // The status keeps its row below the columns beside a table reaching there.
        if (table->geometry().bottom() >= top) statusRight = std::min(statusRight, tablesLeft - kStatusGap);
    }
    auto* status = gui::RequiredChild<QWidget>(frame, "Label4");
    status->setGeometry(kStatusLeft, top, statusRight - kStatusLeft, status->height());
    // The section tables stand beside the columns.
    const int sectionsLeft = columnsRight + 6;
    for (const char* name : {"MSFlexGrid1", "MSFlexGrid2"}) {
        auto* table = gui::RequiredChild<QWidget>(frame, name);
        table->setGeometry(sectionsLeft, table->y(), std::max(frame->width() - sectionsLeft, kLeastTableWidth), table->height());
    }
    return {sectionsLeft + kLeastTableWidth, bottom + 4};
}

QSize MainWindow::UpperPanelShowing(std::initializer_list<const char*> names)
{
    auto* frame = gui::RequiredChild<QWidget>(client_, "Frame1");
    std::vector<QWidget*> hidden;
    for (const char* name : names)
        if (auto* control = gui::RequiredChild<QWidget>(frame, name); control->isHidden()) hidden.push_back(control);
    for (QWidget* control : hidden) control->show();
    const QSize least = FitUpperPanel();
    for (QWidget* control : hidden) control->hide();
    return least;
}

QSize MainWindow::FullestUpperPanel()
{
    // A sectional unit's second tier adds the exhaust frames and the upper
    // tier's list; a compact unit's second stream the exhaust frames, the
    // mounting frame with its upper-side list and the variant tables in the
    // variant list's place.
    const QSize twoTiers = UpperPanelShowing({"Frame7_1", "Frame8", "Label20", "Combo1"});
    const QSize twoStreams = UpperPanelShowing(
        {"Frame7_1", "Frame8", "Frame6", "Label19", "Combo4", "Combo5", "MSFlexGrid3_0", "MSFlexGrid3_1"});
    FitUpperPanel();
    return twoTiers.expandedTo(twoStreams);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (opened_) return;
    opened_ = true;
    FitToEveryUnit();
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowActivate) return handled;
    // The window manager's answers to a fitting may come in any order, a
    // stale one after a newer: the size each reports is the program's.
    const bool answer = event->spontaneous() && !fitting_ && !answerAwaited_.hasExpired();
    if (answer && type == QEvent::Resize) givenSize_ = size();
    KeepFrameInFreeArea(answer);
    return handled;
}

bool MainWindow::HasGivenSize() const
{
    if (!isVisible() || isMaximized() || isFullScreen() || isMinimized()) return false;
    return !givenSize_.isValid() || size() == givenSize_;
}

QSize MainWindow::LeastClientOfEveryUnit()
{
    const QSize shown = PlaceAreas();
    const QSize fullest = FullestUpperPanel();
    const QSize least = client_->minimumSize();
    return {std::max(least.width(), fullest.width()), least.height() + std::max(fullest.height() - shown.height(), 0)};
}

void MainWindow::FitToEveryUnit()
{
    if (fitting_ || !HasGivenSize()) return;
    // A window manager may drop what is asked of a window it has not yet
    // mapped; the window is fitted once it is on the screen.
    fitWaits_ = windowHandle() == nullptr || !windowHandle()->isExposed();
    if (fitWaits_) return;
    if (screen() == nullptr) return;
    const QMargins margins = FrameMargins(*this);
    // A direction the screen cannot show whole scrolls: its scroll bar takes
    // room across it.
    QSize least = LeastClientOfEveryUnit();
    const QSize room = screen()->availableGeometry().size() - QSize(margins.left() + margins.right(), margins.top() + margins.bottom()) -
                       (size() - scroll_->maximumViewportSize());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    if (least.height() > room.height()) least.rwidth() += bar;
    if (least.width() > room.width()) least.rheight() += bar;
    const QSize missing = least - scroll_->maximumViewportSize();
    GiveGeometry(gui::OpeningGeometry(geometry(), missing, margins, screen()->availableGeometry()), margins);
}

void MainWindow::WindowExposed()
{
    if (fitWaits_) FitToEveryUnit();
}

void MainWindow::KeepFrameInFreeArea(bool answer)
{
    if (!opened_ || fitting_ || !givenSize_.isValid() || !HasGivenSize() || screen() == nullptr) return;
    const QMargins margins = FrameMargins(*this);
    // A frame still being built reaches inside the window: it is not known yet.
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0) return;
    if (margins == givenFrame_ && !answer) return;
    GiveGeometry(gui::WithinFreeArea(geometry(), margins, screen()->availableGeometry()), margins);
}

void MainWindow::GiveGeometry(const QRect& fitted, const QMargins& margins)
{
    const QScopedValueRollback<bool> fitting(fitting_, true);
    givenFrame_ = margins;
    const QRect shown = geometry();
    if (fitted != shown) {
        // A window left where it is keeps the place the window manager
        // chose for it, or will choose when it maps the window.
        if (fitted.topLeft() == shown.topLeft()) resize(fitted.size());
        else setGeometry(fitted);
        answerAwaited_.setRemainingTime(kAnswerMilliseconds);
    }
    givenSize_ = size();
}

} // namespace qo
