// OK on a duct line's element page where nothing was changed applies
// nothing: the run, its variant list and the unit's saved state stay, as
// when the window is left by Escape or its close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/DuctComposition.h"
#include "channel/ElementWindow.h"
#include "core/channel/ChannelFixture.h"
#include "core/project/ProjectSteps.h"
#include "model/Model.h"
#include "model/RunResults.h"
#include "settings/SettingsFile.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "unit/ChannelLine.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// What an unchanged page must leave as it was.
struct RunKept {
    int calcOk = 0;
    std::string status;
    std::vector<std::string> variants;
    bool changed = false;
    bool operator==(const RunKept&) const = default;
};

RunKept KeptOf(const Model& m) { return {m.run.CalcOk(), m.view.main.Label4, m.view.main.List2.List, UnitChanged(m)}; }

class UnchangedElementPage : public testing::TestWithParam<int> {};

// The line of the family menu's entry, run (F5), its fan clicked and F3:
// OK at once.
TEST_P(UnchangedElementPage, OkKeepsTheRun)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), m.view.settings, {});
    StartProg(m);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    ASSERT_EQ(mnuU_Click(m, prompt, GetParam()), LoadResult::Ok);
    test::RunAsTheUserDoes(m, prompt);
    ASSERT_EQ(m.run.CalcOk(), 1) << testing::PrintToString(prompt.texts());
    ASSERT_FALSE(m.view.main.List2.List.empty());
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (duct::IsFan(m.sections.SecType[static_cast<std::size_t>(i)])) m.sections.CurSec = static_cast<std::uint8_t>(i);
    const RunKept before = KeptOf(m);
    test::FakeChannelWindows windows(m, prompt);
    bool applied = false;
    windows.edit = [&](Model& shown) {
        ASSERT_TRUE(frmPropVOV_Activate(shown, prompt));
        ASSERT_TRUE(shown.view.vov.Loaded);
        applied = frmPropVOV_Command1_Click(shown, prompt);
    };
    ShowChannelElementProperties(m, windows);
    ASSERT_EQ(windows.properties, 1);
    EXPECT_TRUE(applied) << "OK closes the window";
    EXPECT_FALSE(m.view.vov.Loaded);
    EXPECT_TRUE(prompt.texts().empty()) << testing::PrintToString(prompt.texts());
    EXPECT_EQ(KeptOf(m), before) << "status \"" << m.view.main.Label4 << "\"";
}

INSTANTIATE_TEST_SUITE_P(Lines, UnchangedElementPage, testing::Values(3, 6, 7, 1));

} // namespace
} // namespace qo
