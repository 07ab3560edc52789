#pragma once
// Opens the settings window from the main window's menu and works it with
// `inside` while it is open, after its activation has read the settings file.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "MainWindow.h"

namespace qo::test {

// True when the settings window was reached; `inside` must leave it (OK,
// Escape or the close box), or the call does not return.
inline bool WhileSettingsOpen(MainWindow& window, const std::function<void(QDialog&)>& inside)
{
    bool reached = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* settings = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            reached = settings != nullptr && settings->objectName() == "frmNastr";
            if (reached) inside(*settings);
        });
    });
    window.RunCommand("mnuNastr");
    return reached;
}

} // namespace qo::test
