// Another edition chosen in the settings window while a unit is open: the
// unit keeps its size (the nearest where the edition does not offer it) and
// its sides, and its designation follows the edition.
#include "shell/EditionChange.h"

#include <gtest/gtest.h>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "inputs/MainInputs.h"
#include "project/NameUst.h"
#include "run/RunDriver.h"
#include "unit/CompactTables.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

TEST(EditionChange, NearestSizeEntry)
{
    // NearestSizeEntry returns the index in the list of the size nearest the given one, or -1 for
    // an empty list: 12 is found at index 3, while 35 and 30 both fall past the last entry 25 and
    // take its index 5.
    const std::vector<int> small = {6, 7, 8, 12, 20, 25};
    EXPECT_EQ(NearestSizeEntry(small, 12), 3);
    EXPECT_EQ(NearestSizeEntry(small, 35), 5);
    EXPECT_EQ(NearestSizeEntry(small, 30), 5);
    // For 10 both 8 and 12 lie 2 away, and the tie goes to index 2, the smaller size.
    EXPECT_EQ(NearestSizeEntry(small, 10), 2); // 8 and 12 equally near: the smaller
    EXPECT_EQ(NearestSizeEntry({}, 12), -1);
}

TEST(EditionChange, TheUnitKeepsItsSizeAndSidesAndIsDesignatedInTheNewEdition)
{
    // Each case gives the size entry chosen before the switch, the office set in the settings, and
    // the size entry and size the unit is expected to hold afterwards; entries 6 and 7 under
    // office 4 both land on BQZ25.
    const struct Case {
        int sizeIndex, office;
        const char* entry;
        int size;
    } cases[] = {
        {3, 1, "DOZ12", 12},      {3, 3, "ORVATA-K12", 12}, {3, 4, "BQZ12", 12}, {7, 4, "BQZ25", 25},
        {6, 4, "BQZ25", 25},      {7, 5, "OB35", 35},       {0, 5, "OB6", 6},
    };
    // Every case runs once on a one-tier wizard unit and once on a two-tier one.
    for (bool twoTier : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (twoTier ? "two tiers, " : "one tier, ") << c.entry << ", office " << c.office);
        Model m = twoTier ? test::TwoTierUnit("10000", "300") : test::WizardUnit("10000", "300");
        SelectUnitSize(m, c.sizeIndex);
        // Both service sides are moved off their first entry, so that checks of ListIndex 1 show
        // the sides were kept and not reset.
        SelectLowerServiceSide(m, 1);
        SelectUpperServiceSide(m, 1);
        ReLayout(m);
        m.view.settings.Combo2 = c.office;
        ApplyEditionToTheUnit(m);
        EXPECT_EQ(m.view.main.Combo2.SelectedText(), c.entry);
        EXPECT_EQ(m.unit.SizeNo, c.size);
        EXPECT_EQ(m.view.main.Combo3.ListIndex, 1);
        EXPECT_EQ(m.view.main.Combo1.ListIndex, 1);
        // Office 1 shows logo 0; every other office in these cases shows the logo numbered as
        // itself.
        EXPECT_EQ(m.view.main.Image1Logo, c.office == 1 ? 0 : c.office);
        NameUst(m);
        // rfind at position 0 succeeds only when the designation starts with the size entry
        // followed by "P".
        EXPECT_EQ(m.view.main.StatusBar1Panel[1].rfind(std::string(c.entry) + "P", 0), 0u) << m.view.main.StatusBar1Panel[1];
    }
}

TEST(EditionChange, ResultsOfTheFirmStayAndThoseOfAnotherEditionAreCleared)
{
    // Office 2 keeps the wizard unit's run and its motor table; office 4 clears the run, empties
    // the first Text3 box and swaps the motor table, after which the unit must still run to the
    // end.
    for (int office : {2, 4}) {
        SCOPED_TRACE(office);
        Model m = test::WizardUnit("10000", "300");
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        // The motor table is copied before the switch so that the comparison shows whether the
        // edition replaced it.
        const auto motors = m.catalogue.RsMotor;
        m.view.settings.Combo2 = office;
        ApplyEditionToTheUnit(m);
        const bool sameEdition = office == 2;
        EXPECT_EQ(m.run.CalcOk(), sameEdition ? 1 : 0);
        EXPECT_EQ(m.view.main.Text3[0].Text.empty(), !sameEdition);
        // Another edition's runs select from its own motor table.
        EXPECT_EQ(m.catalogue.RsMotor == motors, sameEdition);
        if (!sameEdition) {
            EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
            EXPECT_EQ(m.run.CalcOk(), 1);
        }
    }
}

// The edition is the program's setting: a unit saved before it changes has
// nothing unsaved after it, and an edited one keeps its unsaved changes.
TEST(EditionChange, TheUnitKeepsItsUnsavedChangesState)
{
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        Model m = test::WizardUnit("10000", "300");
        if (edited) MarkUnitChanged(m);
        else ClearUnitChanged(m);
        m.view.settings.Combo2 = 4;
        ApplyEditionToTheUnit(m);
        // The logo check confirms the edition was applied before the unsaved-changes flag is
        // checked.
        ASSERT_EQ(m.view.main.Image1Logo, 4);
        EXPECT_EQ(UnitChanged(m), edited);
    }
}

TEST(EditionChange, ACompactUnitKeepsItsSidesAndTakesTheEditionsDesignations)
{
    // A compact unit of one section, its lower side moved to entry 1, its composition table filled
    // before the switch.
    Model m = test::CompactUnit({{13, 0, 0}});
    SelectLowerServiceSide(m, 1);
    GridUnitT8(m);
    const auto before = m.sections.Tables.MSFlexGrid1.Cells;
    m.view.settings.Combo2 = 3;
    ApplyEditionToTheUnit(m);
    EXPECT_EQ(m.view.main.Combo3.ListIndex, 1);
    // A program started under office 3 from the start, given the same family entry and
    // composition, is the reference the switched unit's table must equal; the table must also
    // differ from the one before.
    Model fresh;
    fresh.unit.AppPath = QO_CATALOGUE_DIR;
    fresh.view.settings.Combo2 = 3;
    StartProg(fresh);
    ScriptedPrompt prompt;
    mnuU_Click(fresh, prompt, 8);
    test::ComposeCompact(fresh, {{13, 0, 0}});
    GridUnitT8(fresh);
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Cells, fresh.sections.Tables.MSFlexGrid1.Cells);
    EXPECT_NE(m.sections.Tables.MSFlexGrid1.Cells, before);
}

TEST(EditionChange, BeforeAUnitIsLoadedItIsStartProgAlone)
{
    // A default-constructed model has no unit: the switch fills the six size entries but selects
    // neither a size nor a side.
    Model m;
    m.view.settings.Combo2 = 4;
    ApplyEditionToTheUnit(m);
    EXPECT_EQ(m.view.main.Combo2.List.size(), 6u);
    EXPECT_EQ(m.view.main.Combo2.ListIndex, -1);
    EXPECT_EQ(m.view.main.Combo3.ListIndex, -1);
}

} // namespace
} // namespace qo
