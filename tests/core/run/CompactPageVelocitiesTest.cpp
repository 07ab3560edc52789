// The face velocities of a compact unit's element pages: those of the size
// its chosen variant gives while that size is known, none while the unit has
// no size of its own (before a run, after a change), as the main window's.
#include <gtest/gtest.h>

#include "core/properties/ElementPageWalk.h"
#include "core/run/CompactUnits.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

// Every section kind of the compact catalogue that holds an element: on two
// streams around a recuperator spanning both, and on one stream.
struct CompactCase {
    std::initializer_list<test::PlacedCompact> sections;
    const char* flow;
};
const CompactCase kUnits[] = {
    {{{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}}, "3000"},
    {{{18, 0, 0}, {49, 0, 1}, {10, 0, 2}, {57, 0, 3}}, "3000"},
    {{{3, 0, 0}, {48, 0, 1}, {11, 0, 2}, {14, 0, 3}}, "1000"},
};

// No velocity box shows a value (the exhaust's is looked at where it is shown).
void ExpectNoVelocities(Model& m, Prompt& prompt)
{
    test::ForEveryElementPage(m, prompt, [&](std::uint8_t, int) {
        const PropWindowState& p = m.view.props;
        EXPECT_EQ(p.Label12.Shown(), "");
        if (p.Label19.Visible.value_or(true)) {
            EXPECT_EQ(p.Label19.Shown(), "");
        }
    });
}

// The run of the unit with the first variant of each stream chosen.
void Calculate(Model& m, ScriptedPrompt& prompt)
{
    const RunOutcome outcome = mnuRun_Click(m, prompt);
    ASSERT_NE(outcome, RunOutcome::Stopped) << testing::PrintToString(prompt.texts());
    if (outcome == RunOutcome::AwaitingSupplyPick) {
        m.sections.Tables.MSFlexGrid3Row[0] = 1;
        ASSERT_EQ(PickVariant(m, prompt, 0), RunOutcome::Ended);
    }
    ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4 << testing::PrintToString(prompt.texts());
}

TEST(CompactPageVelocities, AreThoseOfTheChosenSizeAndNoneWithoutIt)
{
    for (const CompactCase& unit : kUnits) {
        Model m = test::CompactUnit(unit.sections, unit.flow);
        SCOPED_TRACE(testing::Message() << "first section " << int{m.sections.SecType[1]});
        ScriptedPrompt prompt;
        {
            SCOPED_TRACE("never run");
            ExpectNoVelocities(m, prompt);
        }

        Calculate(m, prompt);
        ASSERT_FALSE(m.view.main.Text6[0].Text.empty());
        const auto velocity = [&](int side, float area) { return Format(VelLF(m.circuits.AirFlow[static_cast<std::size_t>(side)], area), 1); };
        int pages = 0, bothStreams = 0;
        test::ForEveryElementPage(m, prompt, [&](std::uint8_t sec, int slot) {
            const float area = m.sections.ElmArea[sec][static_cast<std::size_t>(slot + 1)];
            ASSERT_GT(area, 0);
            ++pages;
            if (m.sections.SecTier[sec] == 2) {
                ++bothStreams;
                EXPECT_EQ(m.view.props.Label12.Shown(), velocity(0, area));
                EXPECT_EQ(m.view.props.Label19.Shown(), velocity(1, area));
            } else {
                EXPECT_EQ(m.view.props.Label12.Shown(), velocity(m.sections.SecSide[sec] & 1, area));
            }
        });
        EXPECT_GE(pages, 3);
        EXPECT_EQ(bothStreams, m.sections.TwoTier);

        DataCh(m, Invalidation::UserChange);
        ASSERT_TRUE(m.view.main.Text6[0].Text.empty());
        SCOPED_TRACE("changed after the run");
        ExpectNoVelocities(m, prompt);
    }
}

} // namespace
} // namespace qo
