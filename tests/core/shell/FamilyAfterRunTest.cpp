// Switching the family after a calculated duct line: nothing the line's run
// left behind may be read as the next family's.
#include <gtest/gtest.h>

#include "channel/DuctComposition.h"
#include "core/channel/ChannelFixture.h"
#include "core/shell/LoaderFixture.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

using test::LoaderTest;

// The sequence as the main window runs it: each command is followed by the
// window's relayout, which redraws the family's drawing and chart.
TEST_F(LoaderTest, RoofFansAfterARunOfAFullRoundLine)
{
    for (int shape : {1, 2})
    for (int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "shape " << shape << " language " << lang);
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        m.view.settings.Combo1 = shape;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 7), LoadResult::Ok);
        RedrawFamily(m, 0);
        test::FakeChannelWindows windows(m, prompt);
        windows.pick = [](Model& mm) {
            for (int kind : {kDamperKind, kFilterKind, kHeaterKind, kSilencerKind}) frmElem_SetCheck1(mm, kind, 1, true);
        };
        AddDuctElem(m, prompt, windows);
        RedrawFamily(m, 0);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        RedrawFamily(m, 0);
        ASSERT_NO_THROW(ASSERT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok));
        ASSERT_NO_THROW(RedrawFamily(m, 0));
        EXPECT_EQ(Family(m), UnitFamily::RoofFan);
    }
}

} // namespace
} // namespace qo
