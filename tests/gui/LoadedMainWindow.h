#pragma once
// The main window started on the sample catalogue, with a desktop that opens
// nothing and a beep that is counted, for the window tests.
#include <gtest/gtest.h>

#include "MainWindow.h"
#include "NoDesktop.h"

namespace qo::test {

struct LoadedMainWindow : ::testing::Test {
    Model m;
    ScriptedPrompt prompt;
    NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    int beeps = 0;

    void SetUp() override
    {
        window.EndProgram = [] {};
        window.Beep = [this] { ++beeps; };
        ASSERT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        prompt.shown.clear();
    }
};

} // namespace qo::test
