// The element results command of a calculated duct line follows the
// selected element: offered for the elements the element calculation has
// results for, not for a damper, filter, fan or silencer.
#include <gtest/gtest.h>

#include "channel/DuctComposition.h"
#include "core/channel/ChannelFixture.h"
#include "core/shell/LoaderFixture.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"
#include "shell/StartProg.h"
#include "unit/ChannelLine.h"
#include "unit/DuctLineSelection.h"
#include "unit/Selection.h"

namespace qo {
namespace {

using ElementResultsCommand = test::LoaderTest;

// Heater, cooler, recuperator, monoblock block and mixing box.
bool HasResults(const Model& m)
{
    const int code = m.sections.SecType[m.sections.CurSec];
    return code == duct::kHeater || code == duct::kCooler || code == duct::kRecuperator || code == duct::kMonoblock ||
           code == duct::kMixing;
}

TEST_F(ElementResultsCommand, FollowsTheSelectedElementAfterARun)
{
    for (int family : {3, 7}) {
        SCOPED_TRACE(family);
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        RedrawFamily(m, 0);
        test::FakeChannelWindows windows(m, prompt);
        windows.pick = [](Model& mm) {
            for (int kind : {kHeaterKind, kSilencerKind}) frmElem_SetCheck1(mm, kind, 1, true);
        };
        AddDuctElem(m, prompt, windows);
        RedrawFamily(m, 0);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        // Step through the whole line with the keys, as F5 and the arrows do.
        int offered = 0, withheld = 0;
        for (int step = 0; step < m.sections.NSec; ++step) {
            Picture2_KeyDown(m, prompt, kKeyRight, 0);
            const int code = m.sections.SecType[m.sections.CurSec];
            SCOPED_TRACE(testing::Message() << "element " << int(m.sections.CurSec) << " code " << code);
            EXPECT_EQ(m.view.main.mnuRaschEnabled, HasResults(m));
            (HasResults(m) ? offered : withheld) += 1;
        }
        EXPECT_GT(offered, 0);
        EXPECT_GT(withheld, 0);
        // A run with the silencer selected does not offer it either.
        while (HasResults(m)) Picture2_KeyDown(m, prompt, kKeyRight, 0);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        EXPECT_FALSE(m.view.main.mnuRaschEnabled);
    }
}

} // namespace
} // namespace qo
