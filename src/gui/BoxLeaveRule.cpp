/*
 * Enforces a leave check on watched line edits through one event filter, installed on the window,
 * the boxes and every guarded way out. A box's text is recorded on focus-in; on the first user
 * edit that text goes into typed_ as the text to restore. FocusOut, Enter, Close and clicks on
 * ways out run the check. A refusal sets flags that a zero-delay timer clears after the current
 * event.
 */
#include "BoxLeaveRule.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <utility>

namespace qo::gui {

BoxLeaveRule::BoxLeaveRule(QWidget* window, Check check, Tell tell)
    : QObject(window), window_(window), check_(std::move(check)), tell_(std::move(tell))
{
    window_->installEventFilter(this);
}

void BoxLeaveRule::Watch(QLineEdit* box)
{
    box->installEventFilter(this);
    watched_.insert(box);
    // textEdited fires only on user edits, not on setText. The first edit keeps the text from
    // focus-in, and later edits leave it as it is.
    connect(box, &QLineEdit::textEdited, this, [this, box] {
        if (!typed_.contains(box)) typed_[box] = shownBefore_.contains(box) ? shownBefore_[box] : QString();
    });
    connect(box, &QObject::destroyed, this, [this, box] {
        typed_.erase(box);
        shownBefore_.erase(box);
        watched_.erase(box);
    });
}

void BoxLeaveRule::GuardWayOuts()
{
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        const bool wayOut = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QTabBar*>(control);
        // The scroll arrows of a tab bar only scroll it.
        if (!wayOut || qobject_cast<QTabBar*>(control->parentWidget())) continue;
        // A click takes the focus, so the box being left is checked before the click acts.
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(this);
        guarded_.insert(control);
        connect(control, &QObject::destroyed, this, [this, control] { guarded_.erase(control); });
    }
}

void BoxLeaveRule::GuardWindow() { windowGuarded_ = true; }

bool BoxLeaveRule::LeaveTypedBox()
{
    if (!refused_) {
        auto* box = qobject_cast<QLineEdit*>(window_->focusWidget());
        // Passes when no line edit has the focus, the box was not typed in, or its check accepts.
        // After a refusal already made in this event, the check is not run again.
        if (box == nullptr || !typed_.contains(box) || !Leave(box).Refused()) return true;
    }
    TellRefusal();
    return false;
}

// A way out was refused: the user is told why, once per refusal.
void BoxLeaveRule::TellRefusal()
{
    // A refusal whose check already showed its own message (told_ set from the check), or whose
    // box is gone, is not told again.
    if (told_ || refusedBox_ == nullptr) return;
    told_ = true;
    if (tell_) tell_(refusedBox_);
}

void BoxLeaveRule::DiscardTyped(const std::function<void(QLineEdit*, const QString&)>& putBack)
{
    // typed_ is emptied before the loop, and setText raises no textEdited, so nothing is recorded
    // again.
    const auto typed = std::exchange(typed_, {});
    for (const auto& [box, before] : typed) {
        box->setText(before);
        putBack(box, before);
    }
}

BoxLeave BoxLeaveRule::Leave(QLineEdit* box)
{
    const BoxLeave leave = check_(box);
    if (!leave.Refused()) {
        typed_.erase(box);
        return leave;
    }
    // The refusal holds for the rest of the event being handled: a click
    // that took the focus from the box does not act.
    refused_ = true;
    refusedBox_ = box;
    told_ = leave.told;
    refocusing_ = leave.focusBack;
    // A QPointer, so a box destroyed before the timer fires is not refocused.
    const QPointer<QLineEdit> focusTarget = leave.focusBack ? box : nullptr;
    // Zero delay: this runs after the current event, so the refusal still blocks the click that
    // caused the focus-out.
    QTimer::singleShot(0, this, [this, focusTarget] {
        if (focusTarget != nullptr) {
            focusTarget->setFocus(Qt::OtherFocusReason);
            focusTarget->selectAll();
        }
        refused_ = false;
        refusedBox_ = nullptr;
        refocusing_ = false;
    });
    return leave;
}

bool BoxLeaveRule::BoxEvent(QLineEdit* box, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        shownBefore_[box] = box->text();
        return false;
    case QEvent::FocusOut: {
        // The window losing the focus to another window or to a pop-up is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The check's result is not used here: the focus change goes on, and on refusal the timer
        // brings the focus back. While refocusing_ is set, the check is skipped.
        if (!refocusing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Leave(box);
        return false;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is swallowed only when the typed box refuses.
        return windowGuarded_ && (key == Qt::Key_Return || key == Qt::Key_Enter) && !LeaveTypedBox();
    }
    default: return false;
    }
}

bool BoxLeaveRule::WayOutEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    // Returning true drops the press or wheel event after a refusal.
    case QEvent::Wheel: return !LeaveTypedBox();
    default: return false;
    }
}

bool BoxLeaveRule::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* box = qobject_cast<QLineEdit*>(watched)) return BoxEvent(box, event);
    if (watched == window_) {
        // Hiding forgets all typing, so a reshown window has no text to restore.
        if (event->type() == QEvent::Hide) typed_.clear();
        if (event->type() == QEvent::Close && windowGuarded_ && !LeaveTypedBox()) {
            // Ignoring the event keeps the window open.
            event->ignore();
            return true;
        }
        return false;
    }
    return WayOutEvent(event);
}

} // namespace qo::gui
