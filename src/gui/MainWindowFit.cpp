// The main window's size rule: the window, opened at nine tenths of its
// screen's free area, grows at its first showing to what the fullest panel
// of any unit needs, within that area, and keeps that size and place while
// the units change; its frame lies within that area whichever order the
// window manager reports the frame, the place and the size in.
#include <algorithm>

#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include "MainPanels.h"
#include "MainWindow.h"
#include "OpeningGeometry.h"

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

} // namespace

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
    PlaceAreas();
    const QSize shown = FitUpperPanel(client_);
    const QSize fullest = FullestUpperPanel(client_);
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
