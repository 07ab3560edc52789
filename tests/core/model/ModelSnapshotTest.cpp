// A copy of the whole model is put back once, and only when it was taken.
#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "model/ModelSnapshot.h"
#include "model/RunResults.h"
#include "run/RunDriver.h"
#include "shell/SettingsVisit.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

TEST(ModelSnapshot, PutsTheModelBackOnce)
{
    Model m;
    m.view.settings.Combo2 = 1;
    m.view.main.Text4[0].Text = "1000";
    ModelSnapshot before(m);
    m.view.settings.Combo2 = 4;
    m.view.main.Text4[0].Text = "2000";
    ASSERT_TRUE(before.Restore(m));
    EXPECT_EQ(m.view.settings.Combo2, 1);
    EXPECT_EQ(m.view.main.Text4[0].Text, "1000");
    // A second restore finds no copy and leaves the later change alone.
    m.view.settings.Combo2 = 3;
    EXPECT_FALSE(before.Restore(m));
    EXPECT_EQ(m.view.settings.Combo2, 3);
}

TEST(ModelSnapshot, ADroppedCopyKeepsTheChanges)
{
    Model m;
    ModelSnapshot before;
    EXPECT_FALSE(before.Taken());
    before.Take(m);
    m.unit.LangEng = 1;
    before.Drop();
    EXPECT_FALSE(before.Restore(m));
    EXPECT_EQ(m.unit.LangEng, 1);
}

// The settings visit: begun once as the window opens, ended once; a visit
// begun again (the window shown again) would keep the changed model instead.
TEST(SettingsVisit, LeavingWithoutOkPutsBackTheModelAsTheVisitBegan)
{
    Model m;
    ScriptedPrompt prompt;
    m.view.settings.Combo2 = 0;
    SettingsVisit visit;
    visit.Begin(m);
    m.view.settings.Combo2 = 4;
    m.unit.LangEng = 1;
    ASSERT_TRUE(visit.Cancel(m));
    EXPECT_EQ(m.view.settings.Combo2, 0);
    EXPECT_EQ(m.unit.LangEng, 0);
    EXPECT_FALSE(visit.Cancel(m));

    visit.Begin(m);
    m.view.settings.Combo2 = 3;
    visit.Accept(m, prompt);
    EXPECT_FALSE(visit.Cancel(m));
    EXPECT_EQ(m.view.settings.Combo2, 3);
}

// OK keeps the results calculated with the settings it ends with, and takes
// those calculated with other settings; neither is a change of the unit.
TEST(SettingsVisit, OkTakesOnlyResultsOfOtherSettings)
{
    for (bool settingChanged : {false, true}) {
        SCOPED_TRACE(settingChanged);
        Model m = test::WizardUnit("10000", "300");
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ClearUnitChanged(m);
        SettingsVisit visit;
        visit.Begin(m);
        if (settingChanged) m.view.settings.Text15 = "20";
        visit.Accept(m, prompt);
        EXPECT_EQ(ResultsValid(m), !settingChanged);
        EXPECT_FALSE(UnitChanged(m));
        visit.Accept(m, prompt); // the visit has ended: nothing more happens
        EXPECT_EQ(ResultsValid(m), !settingChanged);
    }
}

} // namespace
} // namespace qo
