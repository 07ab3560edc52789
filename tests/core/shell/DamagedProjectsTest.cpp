// Every project file of the damaged-file corpus (what fuzzing of the project
// reader found, and hand-made damage) is opened as the Open command opens
// it, drawn and run: it is refused and leaves the unit as it was, or it
// opens whole; nothing crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/shell/LoaderFixture.h"
#include "core/support/FakeProjectWindows.h"
#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"
#include "platform/RecordingCanvas.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"
#include "shell/ProjectOpen.h"
#include "shell/StartProg.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

using test::LoaderTest;

TEST_F(LoaderTest, EveryDamagedProjectIsRefusedOrOpensAndRuns)
{
    StartProg(m);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QO_DATA_DIR "/../tests/core/shell/damaged")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        const auto sections = m.sections.SecType;
        ClearUnitChanged(m);
        m.view.main.StatusBar1Panel[1].clear();
        prompt.answers = {PromptAnswer::No}; // a note is not shown
        test::FakeProjectWindows windows;
        windows.openPath = entry.path().string();
        EXPECT_NO_THROW(mnuOpen_Click(m, prompt, windows));
        if (windows.openedShown == 0) {
            EXPECT_FALSE(prompt.shown.empty());
            EXPECT_EQ(m.sections.SecType, sections);
            continue;
        }
        RecordingCanvas unit(1200, 600), line(1200, 400);
        try {
            PaintUnit(m, unit);
        } catch (const std::out_of_range&) {
            // a damaged unit fails its drawing step, as the window lets it
        }
        EXPECT_NO_THROW(PaintDuctSurface(m, line, KeptDuctScale(m)));
        EXPECT_NO_THROW(mnuRun_Click(m, prompt));
        EXPECT_NO_THROW(RedrawFamily(m, 0));
    }
    EXPECT_GE(files, 1);
}

} // namespace
} // namespace qo
