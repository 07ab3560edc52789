// The settings window's changes reach the unit's elements at once: the
// slots the user has not edited take the new design conditions, the edited
// ones keep theirs, and a duct line has none of the settings.
#include <gtest/gtest.h>

#include "core/support/CatalogueAdding.h"
#include "inputs/MainInputs.h"
#include "model/RunResults.h"
#include "model/SaveOffer.h"
#include "model/SectionCodes.h"
#include "properties/PropChanged.h"
#include "shell/FamilySwitch.h"
#include "shell/SettingsVisit.h"
#include "shell/StartProg.h"
#include "shell/StartUp.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// A family's unit as the start leaves it, saved, so that a change shows.
Model StartedFamily(int family)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    m.view.settings.Combo1 = 2;
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
    return m;
}

// The heater water inlet changed from 95 to 90 in a visit of the settings window that ends with OK.
void HeaterWaterTo90(Model& m)
{
    SettingsVisit visit;
    visit.Begin(m);
    ASSERT_EQ(m.view.settings.Text7, "95");
    m.view.settings.Text7 = "90";
    ScriptedPrompt prompt;
    visit.Accept(m, prompt);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(SettingsFollowed, UneditedSlotsTakeTheNewDesignConditionsAndEditedOnesKeepTheirs)
{
    constexpr std::uint8_t kHeaterAndCooler = 8; // K1: the heater in slot 1, the water cooler in slot 2
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "heater edited" : "nothing edited");
        Model m = StartedFamily(0);
        ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(kHeaterAndCooler)}}));
        int k1 = 0;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == kHeaterAndCooler) k1 = i;
        ASSERT_NE(k1, 0);
        const std::uint8_t heater = m.sections.ElmNo[k1][1], cooler = m.sections.ElmNo[k1][2];
        ASSERT_EQ(m.elements.ElmTw1[heater], 95);
        if (edited) {
            // The heater's page: water inlet 80, the box left.
            m.sections.CurSec = static_cast<std::uint8_t>(k1);
            m.sections.SecChg[k1] = 0;
            m.elements.ElmTw1[heater] = 80;
            PropChanged(m);
        }
        ClearUnitChanged(m);
        HeaterWaterTo90(m);
        EXPECT_EQ(m.elements.ElmTw1[heater], edited ? 80 : 90);
        EXPECT_EQ(m.elements.ElmTw1[cooler], 7); // the cooler's water is not the heater's
        // A changed element is a change of the unit, which Save keeps.
        EXPECT_EQ(UnitChanged(m), !edited);
        EXPECT_FALSE(ResultsValid(m));
    }
}

// The recirculation share of a mixing section is one of its design
// conditions: a visit that changes it from 25 to 40 % gives the section 40 %
// and so changes the unit, whose Save is offered again and whose closing
// asks; a visit that ends with the share it began with changes nothing.
TEST(SettingsFollowed, ARecirculationShareChangedIsAChangeOfTheUnit)
{
    for (const char* share : {"40", "25"}) {
        SCOPED_TRACE(std::string("share ") + share);
        Model m = StartedFamily(0);
        ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(section::kMixing)}}));
        int mixing = 0;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == section::kMixing) mixing = i;
        ASSERT_NE(mixing, 0);
        const std::uint8_t e = m.sections.ElmNo[mixing][1];
        ASSERT_EQ(m.elements.ElmRows[e], 25);
        // As a saved unit is: nothing to lose, Save withdrawn, no results.
        ClearUnitChanged(m);
        SetSaveOffered(m, false);
        ASSERT_FALSE(SelectionShown(m));
        SettingsVisit visit;
        visit.Begin(m);
        ASSERT_EQ(m.view.settings.Text14, "25");
        m.view.settings.Text14 = share;
        m.view.settings.Text17 = "300"; // the settings differ all the same, in no design condition
        ScriptedPrompt prompt;
        visit.Accept(m, prompt);
        const bool changed = std::string(share) != "25";
        EXPECT_EQ(m.elements.ElmRows[e], changed ? 40 : 25);
        EXPECT_EQ(UnitChanged(m), changed);
        EXPECT_EQ(m.view.main.mnuSaveEnabled.Offered(), changed);
        prompt.answers = {PromptAnswer::No};
        EXPECT_EQ(Form_Unload(m, prompt), !changed) << "closing asks only about a changed unit";
        EXPECT_EQ(prompt.shown.size(), changed ? 1U : 0U);
    }
}

TEST(SettingsFollowed, ADuctLineKeepsItsElements)
{
    Model m = StartedFamily(3);
    const ElementData before = m.elements;
    HeaterWaterTo90(m);
    EXPECT_EQ(m.elements.ElmTw1, before.ElmTw1);
    EXPECT_EQ(m.elements.ElmT1, before.ElmT1);
    EXPECT_FALSE(UnitChanged(m));
}

// A visit of the settings window that ends with OK after choosing the duct shape.
void DuctShapeTo(Model& m, int shape)
{
    SettingsVisit visit;
    visit.Begin(m);
    m.view.settings.Combo1 = shape;
    ScriptedPrompt prompt;
    visit.Accept(m, prompt);
}

TEST(SettingsFollowed, ADuctLineKeptUnderAnotherShapeListsThatShapesSeries)
{
    Model m = StartedFamily(3); // under the shape "both": the rectangular series
    const std::vector<std::string> rectangular = m.view.main.Combo5.List;
    ASSERT_EQ(rectangular.size(), 2u);
    SelectFamilyOption(m, 1);
    DuctShapeTo(m, 0); // the same series: the chosen one stays
    EXPECT_EQ(m.view.main.Combo5.List, rectangular);
    EXPECT_EQ(m.view.main.Combo5.ListIndex, 1);
    DuctShapeTo(m, 1); // the round series, as the family's switch under the round shape lists it
    Model round = StartedFamily(3);
    DuctShapeTo(round, 1);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(round, prompt, 3), LoadResult::Ok);
    EXPECT_EQ(m.view.main.Combo5.List, round.view.main.Combo5.List);
    EXPECT_NE(m.view.main.Combo5.List, rectangular);
    EXPECT_EQ(m.view.main.Combo5.ListIndex, 0);
}

} // namespace
} // namespace qo
