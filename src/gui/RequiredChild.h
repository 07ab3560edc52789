#pragma once
// Finding a control of a window by its name where the window is built with
// it. A control that is not there is a fault of the program: it is reported
// with the window's and the control's names (std::logic_error, which the
// event guard reports), never followed as a null pointer nor skipped.
#include <QAnyStringView>
#include <QObject>

namespace qo::gui {

// Throws std::logic_error naming `parent`'s window, `parent` and `name`.
[[noreturn]] void MissingControl(const QObject* parent, QAnyStringView name);

// The child of `parent` named `name` that is a T.
template <typename T> T* RequiredChild(const QObject* parent, QAnyStringView name)
{
    T* child = parent->findChild<T*>(name.toString());
    if (child == nullptr) MissingControl(parent, name);
    return child;
}

} // namespace qo::gui
