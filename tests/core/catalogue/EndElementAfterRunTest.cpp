// An end element ticked in the section catalogue after a run: the box keeps
// it however the window is left, and the unit with it is another unit, whose
// run is not yet made. After the visit the window shows what the same unit
// composed directly with that end element shows: the status, the emptied
// results, its own designation, and Run offered.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/CatalogueVisit.h"
#include "catalogue/SectionAdding.h"
#include "core/support/QuietCatalogueHost.h"
#include "core/support/ShownUnit.h"
#include "model/RunResults.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "unit/Drawing.h"
#include "unit/EndElementRules.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

enum class LeftBy { EscapeOrNo, YesWithNothingMarked };

struct TickedEnd {
    const char* name;
    int family;
    int box; // the end-element box ticked, on the lower tier
    LeftBy leave;
};

class EndElementAfterRun : public ::testing::Test {
protected:
    // The family's unit as the menu entry gives it, its tables built.
    void Load(int family)
    {
        m = Model();
        m.unit.AppPath = QO_CATALOGUE_DIR;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        Drawing(m);
    }

    // F7, the box ticked on the lower tier's tab, the window left.
    void VisitTicking(int box, LeftBy leave)
    {
        CatalogueVisit visit(m);
        SectionCatalogue s;
        ActivateCatalogue(m, s);
        SelectTierTab(m, 1);
        ClickEndElementBox(m, box, 1);
        if (leave == LeftBy::YesWithNothingMarked) {
            ASSERT_FALSE(AddMarkedSections(m, prompt, s, host));
        }
        visit.LeftWithoutAdding(m);
    }

    Model m;
    ScriptedPrompt prompt;
    test::QuietCatalogueHost host;
};

TEST_F(EndElementAfterRun, TheTickedEndElementStaysAndTheRunGoes)
{
    // The left flexible insert of the sectional unit, the left damper of the
    // compact unit.
    const TickedEnd kCases[] = {
        {"sectional, Escape or No", 0, 1, LeftBy::EscapeOrNo},
        {"sectional, Yes with nothing marked", 0, 1, LeftBy::YesWithNothingMarked},
        {"compact, Escape or No", 8, 0, LeftBy::EscapeOrNo},
        {"compact, Yes with nothing marked", 8, 0, LeftBy::YesWithNothingMarked},
    };
    for (const TickedEnd& c : kCases) {
        SCOPED_TRACE(c.name);
        Load(c.family);
        const std::string without = m.view.main.StatusBar1Panel[1];
        SelectTierTab(m, 1);
        ClickEndElementBox(m, c.box, 1);
        const auto composed = test::ShownOfTheUnit(m);
        const std::string designation = m.view.main.StatusBar1Panel[1];
        // A sectional unit's designation names its end elements.
        if (c.family == 0) {
            ASSERT_NE(designation, without);
        }

        Load(c.family);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_TRUE(ResultsValid(m));
        ASSERT_NE(m.view.main.StatusBar1Panel[1], designation);
        ClearUnitChanged(m);
        VisitTicking(c.box, c.leave);

        EXPECT_EQ(m.sections.EndOpt[static_cast<std::size_t>(c.box)][0], 1);
        EXPECT_FALSE(ResultsValid(m));
        EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
        EXPECT_TRUE(m.view.main.mnuRunEnabled);
        EXPECT_TRUE(UnitChanged(m));
        EXPECT_EQ(m.view.main.StatusBar1Panel[1], designation);
        EXPECT_EQ(test::Differences(test::ShownOfTheUnit(m), composed), "");
    }
}

TEST_F(EndElementAfterRun, ABoxTickedAndClearedAgainKeepsTheRun)
{
    for (int family : {0, 8}) {
        SCOPED_TRACE(family);
        Load(family);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        const auto ran = test::ShownOfTheUnit(m, true);
        ClearUnitChanged(m);
        {
            CatalogueVisit visit(m);
            SectionCatalogue s;
            ActivateCatalogue(m, s);
            SelectTierTab(m, 1);
            ClickEndElementBox(m, 1, 1);
            ClickEndElementBox(m, 1, 0);
            visit.LeftWithoutAdding(m);
        }
        EXPECT_TRUE(ResultsValid(m));
        EXPECT_FALSE(UnitChanged(m));
        EXPECT_EQ(test::Differences(test::ShownOfTheUnit(m, true), ran), "");
    }
}

} // namespace
} // namespace qo
