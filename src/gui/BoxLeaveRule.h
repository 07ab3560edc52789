#pragma once
// The one rule of a window's entry boxes: a box is left only through its
// leave check, and Escape alone leaves a box without it.
// - Leaving a box by the focus (Tab, a click on another control) runs the
//   check; a refusal sends the focus back with the whole text selected.
// - A click on a way out (a button, list or tab bar of the window) takes the
//   focus first, so the box is checked; when the check refused, the click is
//   dropped and the window stays where the entry is.
// - The ways out that take no focus (the close box, Alt+F4, Enter, the wheel
//   over a list, a command of the window's menus) run the check of the box
//   being typed in first and stay when it refuses.
// - A way out refused by a check that gave no message of its own is told:
//   the window names the box and what it takes, and the box gets the focus
//   back. Tab and a click into another box only give the focus back.
// - Escape: the window puts back the text each box had before it was typed
//   in (DiscardTyped).
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <set>

#include "model/BoxLeave.h"

class QWidget;

namespace qo::gui {

class BoxLeaveRule : public QObject {
    Q_OBJECT
public:
    using Check = std::function<BoxLeave(QLineEdit*)>;
    using Tell = std::function<void(QLineEdit*)>;
    // `tell` announces a refusal of `check` to a way out; a window whose
    // check refuses nothing needs none.
    BoxLeaveRule(QWidget* window, Check check, Tell tell = {});

    // The box runs `check` whenever it is left.
    void Watch(QLineEdit* box);
    bool Watches(const QLineEdit* box) const { return watched_.contains(box); }
    // Every button, list and tab bar of the window becomes a way out of a box.
    void GuardWayOuts();
    bool Guards(const QWidget* control) const { return guarded_.contains(control); }
    // Whether the box was typed in since its entry was last taken.
    bool Typed(QLineEdit* box) const { return typed_.contains(box); }
    // The close box, Alt+F4 and Enter become ways out of a box.
    void GuardWindow();
    // A way out is about to be taken: false when the box being typed in
    // refused its entry, and the window must stay.
    bool LeaveTypedBox();
    // Escape: every box typed in since it was last accepted shows its text of
    // before the typing again, and `putBack` gives the window that text.
    void DiscardTyped(const std::function<void(QLineEdit*, const QString&)>& putBack);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoxLeave Leave(QLineEdit* box);
    void TellRefusal();
    bool BoxEvent(QLineEdit* box, QEvent* event);
    bool WayOutEvent(QEvent* event);

    QWidget* window_;
    Check check_;
    Tell tell_;
    std::set<const QObject*> watched_;
    std::set<const QObject*> guarded_;
    std::map<QLineEdit*, QString> shownBefore_; // a box's text when it took the focus
    std::map<QLineEdit*, QString> typed_;       // typed in since last accepted, with the text before the typing
    bool refused_ = false;    // a check refused during the event being handled
    QPointer<QLineEdit> refusedBox_;
    bool told_ = false;       // the refusal has been told, by its check or by the rule
    bool refocusing_ = false; // the focus is going back into a refused box
    bool windowGuarded_ = false;
};

} // namespace qo::gui
