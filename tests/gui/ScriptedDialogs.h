#pragma once
// The file dialogs of a window test: they pick the files the test names,
// and the opened unit is shown by the main window.
#include "MainWindow.h"
#include "core/support/FakeProjectWindows.h"

namespace qo::test {

class ScriptedDialogs : public FakeProjectWindows {
public:
    explicit ScriptedDialogs(MainWindow& window) : window_(window) {}
    void ShowOpenedUnit() override
    {
        FakeProjectWindows::ShowOpenedUnit();
        window_.ShowOpenedUnit();
    }

private:
    MainWindow& window_;
};

} // namespace qo::test
