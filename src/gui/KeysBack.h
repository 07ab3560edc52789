#pragma once
// The window the user comes back to from a modal window or a question is in
// front again, with the keys on the control that had them. A window manager
// may give the keys to no window, or to another, as a dialog hides: the
// keyboard alone would then do nothing until a click.
#include <QPointer>
#include <QWidget>

namespace qo::gui {

class KeysBack {
public:
    // Keeps the window and the control that has its keys now.
    explicit KeysBack(QWidget* window);
    // The window, while it is shown, not active and no modal window stands
    // before it, is made the active one; its focus comes back with it, or, where the
    // window has none, the control kept has the keys while it can take them.
    void Restore() const;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace qo::gui
