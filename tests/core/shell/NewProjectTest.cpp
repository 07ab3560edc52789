// New: the question about unsaved changes comes before its first window, and
// a wizard left without OK puts back the unit as it was before New.
#include "shell/NewProject.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/properties/ElementPageWalk.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "unit/ElementComposition.h"
#include "unit/AirFlowEntry.h"
#include "model/UnitFamily.h"
#include "shell/StartProg.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// The windows of New as a user leaves them: the information window gets a
// project name typed (or the texts as offered left), the wizard switches to
// the roof fans and is left with OK or without it.
class FakeNewWindows : public NewProjectWindows {
public:
    FakeNewWindows(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}
    void ShowProjectInfo() override
    {
        shown.push_back("info");
        if (!typed.empty()) m_.view.info.Text1[0] = typed;
    }
    bool BuildNewUnit() override
    {
        shown.push_back("wizard");
        EXPECT_EQ(mnuU_Click(m_, prompt_, 4), LoadResult::Ok);
        return ok;
    }

    bool ok = true;
    std::string typed = "Школа";
    std::vector<std::string> shown;

private:
    Model& m_;
    Prompt& prompt_;
};

class NewProject : public test::LoaderTest {
protected:
    void SetUp() override
    {
        test::LoaderTest::SetUp();
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        m.view.info.Text1[0] = "Больница";
    }
    void Edit()
    {
        EnterAirFlow(m, 0, "9000");
        ASSERT_TRUE(UnitChanged(m));
        prompt.shown.clear();
    }
    void ExpectTheUnitAsItWas(bool edited)
    {
        EXPECT_EQ(Family(m), UnitFamily::Sectional);
        EXPECT_TRUE(m.view.main.mnuU[0].Checked);
        EXPECT_EQ(m.view.info.Text1[0], "Больница");
        EXPECT_EQ(UnitChanged(m), edited);
        if (edited) {
            EXPECT_EQ(m.view.main.Text4[0].Text, "9000");
        }
    }
};

TEST_F(NewProject, NoOrEscapeBeforeTheFirstWindowLeavesEverythingAsItWas)
{
    Edit();
    FakeNewWindows windows(m, prompt);
    prompt.answers = {PromptAnswer::No}; // the message box answers Escape with No
    EXPECT_FALSE(mnuNew_Click(m, prompt, windows));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_TRUE(windows.shown.empty());
    ExpectTheUnitAsItWas(true);
}

TEST_F(NewProject, TheWizardLeftWithoutOkPutsBackTheUnit)
{
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "unchanged");
        SetUp();
        if (edited) Edit();
        prompt.shown.clear();
        FakeNewWindows windows(m, prompt);
        windows.ok = false;
        EXPECT_FALSE(mnuNew_Click(m, prompt, windows));
        EXPECT_EQ(prompt.shown.size(), edited ? 1u : 0u); // asked once, before the windows
        EXPECT_EQ(windows.shown, (std::vector<std::string>{"info", "wizard"}));
        ExpectTheUnitAsItWas(edited);
    }
}

TEST_F(NewProject, ANewUnitBuiltWaitsToBeSavedAndNamesTheProject)
{
    Edit();
    FakeNewWindows windows(m, prompt);
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(mnuNew_Click(m, prompt, windows));
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(Family(m), UnitFamily::RoofFan);
    EXPECT_TRUE(UnitChanged(m)); // the unit built is the user's work
    EXPECT_EQ(m.view.info.Text1[0], "Школа");
    EXPECT_NE(m.view.main.Caption.find("Школа"), std::string::npos) << m.view.main.Caption;
}

// The wizard's OK for filter, heater and cooler and the fan.
class SectionalWizard : public NewProjectWindows {
public:
    SectionalWizard(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}
    void ShowProjectInfo() override {}
    bool BuildNewUnit() override
    {
        test::ApplyWizardUnit(m_, prompt_, "10000", "300");
        return true;
    }

private:
    Model& m_;
    Prompt& prompt_;
};

// The unit New builds is the user's work when its texts were typed or the
// wizard composed its sections; another family's default unit with the texts
// as offered is the unit the family menu gives, and replacing it asks
// nothing, as nothing would be lost.
TEST_F(NewProject, ANewUnitHasUnsavedChangesOnlyWhenItIsTheUsersWork)
{
    const struct {
        const char* name;
        bool sectional;
        const char* typed;
        bool changed;
    } cases[] = {
        {"roof fan, texts as offered", false, "", false},
        {"roof fan, project name typed", false, "Школа", true},
        {"sectional unit composed", true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        FakeNewWindows other(m, prompt);
        other.typed = c.typed;
        SectionalWizard sectional(m, prompt);
        prompt.answers = {PromptAnswer::No}; // the wizard's separate sections
        ASSERT_TRUE(mnuNew_Click(m, prompt, c.sectional ? static_cast<NewProjectWindows&>(sectional) : other));
        EXPECT_EQ(UnitChanged(m), c.changed);
        EXPECT_TRUE(m.view.main.mnuSaveEnabled.Offered());
        prompt.shown.clear();
        prompt.answers = {PromptAnswer::No};
        EXPECT_EQ(MayReplaceUnit(m, prompt, UnitReplacement::FamilyMenu), !c.changed);
        EXPECT_EQ(prompt.shown.size(), c.changed ? 1u : 0u);
    }
}

// Every element page of a new unit, before its first run and after a run
// and a change of the flow, shows the face velocity of the entered flow
// through its own slot, and no drop until one is worked out; the main
// window's velocities are those of the new sections.
TEST_F(NewProject, ANewSectionalUnitsPagesShowTheVelocitiesOfItsSections)
{
    SectionalWizard wizard(m, prompt);
    prompt.answers = {PromptAnswer::No}; // separate sections
    ASSERT_TRUE(mnuNew_Click(m, prompt, wizard));
    const auto expectVelocities = [&](float flow) {
        EXPECT_EQ(m.view.main.Text1[0].Text, Format(VelLF(flow, Fmin(m, m.unit.SizeNo)), 1));
        test::ForEveryElementPage(m, prompt, [&](std::uint8_t sec, int slot) {
            const float area = m.sections.ElmArea[sec][static_cast<std::size_t>(slot + 1)];
            EXPECT_GT(area, 0);
            EXPECT_EQ(m.view.props.Label12.Shown(), Format(VelLF(flow, area), 1));
            EXPECT_EQ(m.view.props.Label32.Shown(), "");
        });
    };
    expectVelocities(10000);
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EnterAirFlow(m, 0, "11000");
    SelectTab(m, prompt, 1);
    expectVelocities(11000);
}

// The caption of the lower tier's service side stays beside its list after
// New, and in the families switched to after it.
TEST_F(NewProject, ANewUnitKeepsTheCaptionOfTheLowerServiceSide)
{
    ASSERT_TRUE(m.view.main.Label1.Visible);
    SectionalWizard wizard(m, prompt);
    prompt.answers = {PromptAnswer::No}; // separate sections
    ASSERT_TRUE(mnuNew_Click(m, prompt, wizard));
    ASSERT_GT(m.sections.NSec, 1);
    EXPECT_TRUE(m.view.main.Label1.Visible);
    for (int family : {8, 0}) {
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        EXPECT_TRUE(m.view.main.Label1.Visible) << family;
    }
}

} // namespace
} // namespace qo
