#include "KeysBack.h"

#include <QApplication>

namespace qo::gui {

KeysBack::KeysBack(QWidget* window) : window_(window), focus_(window != nullptr ? window->focusWidget() : nullptr) {}

void KeysBack::Restore() const
{
    if (!window_ || !window_->isVisible()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    if ((modal != nullptr && modal != window_) || QApplication::activeWindow() == window_) return;
    window_->activateWindow();
    // The window's focus comes back with its activation; a control the
    // command hid or disabled leaves it to the kept one.
    if (window_->focusWidget() == nullptr && focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled())
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace qo::gui
