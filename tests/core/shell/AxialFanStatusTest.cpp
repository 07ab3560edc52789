// The axial fans have no calculation: whatever family stood before them,
// calculated or not, the switch to them leaves no result of that unit, and
// the status names the axial fans as a family without results does, while
// adding and moving stay offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/DuctComposition.h"
#include "core/channel/ChannelFixture.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "model/UnitFamily.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

using test::LoaderTest;

// How the family before the axial fans is left.
enum class Before { Loaded, Calculated };

void CalculateTheUnitBefore(Model& m, Prompt& prompt)
{
    if (Family(m) == UnitFamily::Sectional) {
        test::ApplyWizardUnit(m, prompt, "10000", "300");
    } else {
        test::FakeChannelWindows windows(m, prompt);
        windows.pick = [](Model& mm) { frmElem_SetCheck1(mm, kFilterKind, 1, true); };
        AddDuctElem(m, prompt, windows);
    }
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
}

TEST_F(LoaderTest, AxialFansShowTheirFamilyAndNoResultOfTheUnitBefore)
{
    struct Case {
        int entry;
        Before before;
    };
    std::vector<Case> cases{{0, Before::Calculated}, {3, Before::Calculated}};
    for (int entry : {0, 1, 2, 3, 4, 6, 7, 8}) cases.push_back({entry, Before::Loaded});
    for (int lang : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "entry " << c.entry << (c.before == Before::Calculated ? " calculated" : "")
                                            << ", language " << lang);
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            StartProg(m);
            ASSERT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Ok);
            if (c.before == Before::Calculated) {
                ASSERT_NO_FATAL_FAILURE(CalculateTheUnitBefore(m, prompt));
            }

            ASSERT_EQ(mnuU_Click(m, prompt, 5), LoadResult::Ok);
            const MainWindowState& w = m.view.main;
            EXPECT_EQ(w.StatusBar1Panel[1], "  вентиляторы ZQ");
            EXPECT_FALSE(ResultsValid(m));
            for (const auto* boxes : {&w.Text2, &w.Text3, &w.Text9, &w.Text10})
                for (const TextBoxState& box : *boxes) EXPECT_EQ(box.Text, "");
            EXPECT_EQ(w.Label4, lang == 0 ? "Расчёт не был проведён!" : "Stop!");
            EXPECT_TRUE(w.mnuAdd.Enabled);
            for (int b : {11, 13, 14}) EXPECT_TRUE(w.Toolbar1Button[b].Enabled) << "button " << b;
        }
}

} // namespace
} // namespace qo
