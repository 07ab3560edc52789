#pragma once
// The main window started on the sample catalogue, with a desktop that opens
// nothing and a beep that is counted, for the window tests; the program
// moved to a folder of the test's own, and a unit composed of sections.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>

#include <QApplication>
#include <QTest>

#include "MainWindow.h"
#include "NoDesktop.h"
#include "core/support/TempFolder.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"

namespace qo::test {

// The family menu's entry `family` chosen under the duct shape `ductShape`.
inline void LoadFamily(MainWindow& window, Model& m, int family, int ductShape)
{
    m.view.settings.Combo1 = ductShape;
    m.unit.ChanMode = static_cast<std::uint8_t>(ductShape);
    window.mnuU_Click(family);
}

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

    // The window shown and active, as the user has it, fitted at its first
    // showing.
    void ShowActive()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }

    // The program's catalogue and settings file copied into `folder`, which
    // becomes the program's folder: OK of the settings window writes there.
    void MoveProgramTo(const TempFolder& folder)
    {
        for (const auto& entry : std::filesystem::directory_iterator(m.unit.AppPath))
            if (entry.path().extension() == ".db" || entry.path().filename() == "Qo.ini")
                std::filesystem::copy_file(entry.path(), folder.File(entry.path().filename().string()));
        m.unit.AppPath = folder.path();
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
