// A unit that replaces the unit shown (the family menu, a new unit) shows its
// own state: the tiers it has, and no calculation before its first run.
#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "run/RunDriver.h"
#include "unit/Drawing.h"
#include "unit/PositionRoles.h"

namespace qo {
namespace {

using FreshUnitState = test::LoaderTest;

// A two-tier unit shows the upper tier's service side, list and caption; a
// unit of one section that replaces it shows neither.
TEST_F(FreshUnitState, AOneSectionUnitShowsNoUpperServiceSide)
{
    const struct {
        const char* name;
        void (*replace)(Model&, Prompt&);
    } cases[] = {
        {"family menu", [](Model& m, Prompt& prompt) { mnuU_Click(m, prompt, 0); }},
        {"new unit", [](Model& m, Prompt& prompt) {
             WizardInputs in;
             in.flow = "5000";
             in.pressure = "200";
             ApplyNewUnit(m, prompt, in);
             Drawing(m); // as the New command ends
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m = test::TwoTierUnit("10000", "300");
        chkRecup(m);
        ASSERT_TRUE(m.view.main.Combo1.Visible);
        ASSERT_TRUE(m.view.main.Label20.Visible);
        c.replace(m, prompt);
        ASSERT_EQ(m.sections.NSec, 1);
        EXPECT_FALSE(m.view.main.Combo1.Visible);
        EXPECT_FALSE(m.view.main.Label20.Visible);
    }
}

// Every family, chosen from the menu after a calculated unit, shows the
// status of a unit not calculated, in red, in the language.
TEST_F(FreshUnitState, EveryFamilyStartsNotCalculated)
{
    const char* const status[] = {"Расчёт не был проведён!", "Stop!"};
    for (int language : {0, 1})
    for (int family : {0, 1, 2, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(testing::Message() << "family " << family << " language " << language);
        m = test::WizardUnit("10000", "300");
        m.view.settings.Combo1 = 0;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk, 1);
        m.unit.LangEng = static_cast<std::uint8_t>(language);
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        EXPECT_EQ(m.view.main.Label4, status[language]);
        EXPECT_EQ(m.view.main.Label4Color, QbColor::LightRed);
        EXPECT_EQ(m.run.CalcOk, 0);
    }
}

} // namespace
} // namespace qo
