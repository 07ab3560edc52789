// The section catalogue's two-level box shows the unit it adds to: after a
// two-tier unit, a unit of one tier opens the catalogue with the box clear
// and no upper-tier tab.
#include <gtest/gtest.h>

#include "catalogue/SectionCatalogue.h"
#include "core/run/SampleUnits.h"
#include "unit/Layout.h"

namespace qo {
namespace {

TEST(TwoLevelBox, IsClearForTheOneTierUnitThatFollowsATwoTierOne)
{
    Model m = test::TwoTierUnit("10000", "300");
    ReLayout(m);
    SectionCatalogue twoTier;
    ActivateCatalogue(m, twoTier);
    ASSERT_EQ(m.view.add.Check1, 1) << "the two-tier unit ticks the box";
    ASSERT_EQ(twoTier.tabCount, 2);

    ScriptedPrompt prompt;
    // The sectional family's own unit (one section), and a unit of the wizard.
    for (int unit = 0; unit < 2; ++unit) {
        SCOPED_TRACE(unit == 0 ? "the family's unit" : "the wizard's unit");
        m.view.add.Check1 = 1;
        if (unit == 0) mnuU_Click(m, prompt, 0);
        else test::ApplyWizardUnit(m, prompt, "10000", "300");
        SectionCatalogue oneTier;
        ActivateCatalogue(m, oneTier);
        EXPECT_EQ(m.view.add.Check1, 0);
        EXPECT_EQ(m.sections.TwoTier, 0);
        EXPECT_EQ(oneTier.tabCount, 1);
    }
}

} // namespace
} // namespace qo
