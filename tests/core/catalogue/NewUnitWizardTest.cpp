/*
 * Tests the new-unit wizard's functions one at a time. Page navigation follows the chosen series,
 * the velocity preview is computed from a typed flow, and ApplyNewUnit writes the wizard's inputs
 * into the main window's controls and rebuilds the section list. Each test builds its own Model
 * and shares no state. ApplyNewUnit's result depends on the prompt's answer and on what the model
 * already holds.
 */
#include <gtest/gtest.h>

#include "catalogue/NewUnitWizard.h"
#include "numbers/Numbers.h"
#include "program/Editions.h"

namespace qo {
namespace {

TEST(WizardNavigation, ForwardToTheLastPageEnablesOk)
{
    WizardPage p = WizardSeriesChosen({}, UnitFamily::Sectional);
    EXPECT_TRUE(p.forwardEnabled);
    EXPECT_FALSE(p.okEnabled);
    // Three Forward steps reach pages 1 to 3; each one enables Back but leaves Ok off.
    for (int k = 1; k <= 3; ++k) {
        p = WizardForward(p);
        EXPECT_EQ(p.page, k);
        EXPECT_TRUE(p.backEnabled);
        EXPECT_FALSE(p.okEnabled);
    }
    // The fourth step lands on page 4, where Forward turns off and Ok turns on; a single Back
    // undoes both.
    p = WizardForward(p);
    EXPECT_EQ(p.page, 4);
    EXPECT_FALSE(p.forwardEnabled);
    EXPECT_TRUE(p.okEnabled);
    p = WizardBack(p);
    EXPECT_EQ(p.page, 3);
    EXPECT_TRUE(p.forwardEnabled);
    EXPECT_FALSE(p.okEnabled);
    for (int k = 0; k < 3; ++k) p = WizardBack(p);
    EXPECT_EQ(p.page, 0);
    EXPECT_FALSE(p.backEnabled);
}

TEST(WizardNavigation, OtherSeriesEnableOkOnTheFirstPage)
{
    // A roof-fan series has no further pages, so Ok is enabled at once and Forward is not.
    const WizardPage p = WizardSeriesChosen({}, UnitFamily::RoofFan);
    EXPECT_FALSE(p.forwardEnabled);
    EXPECT_TRUE(p.okEnabled);
}

TEST(WizardVelocity, NoNumberNoPreviewNoAreaZero)
{
    Model m;
    // An empty or non-numeric flow gives no preview value at all, rather than zero.
    EXPECT_FALSE(WizardVelocity(m, "").has_value());
    EXPECT_FALSE(WizardVelocity(m, "12a").has_value());
    // No catalogue: no free area is found.
    const auto v = WizardVelocity(m, "10000");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, Format(0.0, 1));
}

TEST(ApplyNewUnit, HandsTheInputsToTheMainWindowAndBuildsTheList)
{
    Model m;
    for (int size : EditionSizes(CurrentEdition(m))) m.view.main.Combo2.List.push_back("DOZ" + std::to_string(size));
    m.view.main.Combo1.List = {"По притоку", "Против притока"};
    m.view.main.Combo3.List = {"Левая", "Правая"};
    // NSec starts at 5 to show that the old list is replaced, not extended: afterwards it is 2.
    m.sections.NSec = 5;
    ScriptedPrompt prompt; // answers Yes: combined sections
    WizardInputs in;
    in.flow = "8000";
    in.pressure = "250";
    in.sizeIndex = 3;
    in.supplyUnit = false;
    in.serviceSide = 1;
    in.choices.filter = true;
    in.choices.heater = true;
    in.choices.silencer = true;
    ApplyNewUnit(m, prompt, in);
    EXPECT_EQ(m.view.main.Text4[0].Text, "8000");
    EXPECT_EQ(m.view.main.Text13[0].Text, "250");
    EXPECT_EQ(m.view.main.Combo1.ListIndex, 1);
    EXPECT_EQ(m.view.main.Combo2.ListIndex, 3);
    EXPECT_EQ(m.unit.SizeNo, 12);
    EXPECT_EQ(m.view.main.Combo3.ListIndex, 1);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
    EXPECT_EQ(m.sections.NSec, 2);
    EXPECT_EQ(m.sections.SecType[1], 1);
    EXPECT_EQ(m.sections.SecType[2], 15);
    EXPECT_EQ(m.sections.NElm, 4); // three elements in the combined section, one in the silencer
}

TEST(ApplyNewUnit, FanWithSilencerOnlyWithBeltDrive)
{
    Model m;
    ScriptedPrompt prompt;
    WizardInputs in;
    in.choices.silencer = true;
    // With an empty property list the silencer becomes its own section after fan 13; once that
    // combo holds four entries, the same choice gives one section of code 31.
    ApplyNewUnit(m, prompt, in);
    EXPECT_EQ(m.sections.NSec, 2);
    EXPECT_EQ(m.sections.SecType[1], 13);
    m.view.props.Combo2.List.resize(4);
    ApplyNewUnit(m, prompt, in);
    EXPECT_EQ(m.sections.NSec, 1);
    EXPECT_EQ(m.sections.SecType[1], 31);
}

} // namespace
} // namespace qo
