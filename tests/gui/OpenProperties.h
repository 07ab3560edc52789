#pragma once
// Runs the main window's Properties command; `inside` works the modal
// properties window while it is open, then OK closes it.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

#include "MainWindow.h"
#include "PropertiesWindow.h"

namespace qo::test {

inline void OpenProperties(MainWindow& window, const std::function<void(gui::PropertiesWindow&)>& inside)
{
    bool reached = false;
    QTimer::singleShot(0, [&] {
        auto* props = qobject_cast<gui::PropertiesWindow*>(QApplication::activeModalWidget());
        reached = props != nullptr;
        if (props == nullptr) return;
        inside(*props);
        props->findChild<QPushButton*>("Command1")->click();
    });
    window.RunCommand("mnuProp");
    EXPECT_TRUE(reached);
}

} // namespace qo::test
