#pragma once
// The main window started on the sample catalogue, with a desktop that opens
// nothing and a beep that is counted, for the window tests; a unit composed
// of sections and shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "MainWindow.h"
#include "NoDesktop.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"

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

    // A unit of the given section codes on the lower tier, its tables built and shown.
    void Compose(std::initializer_list<int> codes)
    {
        m.sections.NSec = 0;
        for (int code : codes) m.sections.SecType[++m.sections.NSec] = static_cast<std::uint8_t>(code);
        m.sections.SecTier = {};
        m.sections.CurSec = 1;
        m.sections.LayoutOk = 0;
        ReLayout(m);
        Drawing(m);
        window.ShowModel();
    }
};

} // namespace qo::test
