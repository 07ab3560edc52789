// An opened unit is named by a whole designation: the one it was saved with
// when the file's field holds it, else the one the opened unit gives; never
// a name cut where the field ends, nor the name of a unit that is not open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/NewUnitWizard.h"
#include "core/project/ProjectSteps.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "inputs/MainInputs.h"
#include "model/SettingsStore.h"
#include "model/UnitFamily.h"
#include "platform/AtomicFile.h"
#include "project/ProjectFile.h"
#include "run/RunDriver.h"
#include "settings/SettingsFile.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "treatment/ElementNumbering.h"
#include "unit/AirFlowEntry.h"
#include "unit/DataCh.h"
#include "unit/Designation.h"
#include "unit/Drawing.h"
#include "unit/OpenedUnitName.h"

namespace qo {
namespace {

const std::string kOpened = "Открыта установка: ";

// The sections and end elements a designation names, in its order: its
// parts between "/" and "+", each without what follows its name's first
// "." (rows, a fan's length and the drive and motor a run chose).
std::vector<std::string> NamedParts(const std::string& designation)
{
    std::vector<std::string> parts(1);
    bool name = true;
    for (char c : designation) {
        if (c == '/' || c == '+') {
            parts.emplace_back();
            name = true;
        } else if (c == '.') {
            name = false;
        } else if (name) {
            parts.back() += c;
        }
    }
    return parts;
}

// The designation the unit gives, composed again from what it holds.
std::string ComposedAgain(Model m)
{
    NameUst(m);
    return m.view.main.StatusBar1Panel[1];
}

// The new-unit wizard's unit at 10,000 m3/h and 300 Pa with mixing, filters
// of both classes, heater, cooler, silencer and every accessory, as separate
// sections.
Model WizardUnitWithEverything()
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    WizardInputs in;
    in.flow = "10000";
    in.pressure = "300";
    in.sizeIndex = 3; // size 12
    in.choices = {true, true, FilterClass::EU3and5, true, true, false, true};
    in.accessories = {true, true, true};
    prompt.answers = {PromptAnswer::No}; // sections not combined
    ApplyNewUnit(m, prompt, in);
    Drawing(m);
    return m;
}

class RunAndSaveSteps : protected test::ProjectSteps {
protected:
    // The unit run as the user runs it and saved as `name`: the designation
    // it was saved with.
    std::string RunAndSave(Model& unit, const std::string& name)
    {
        unit.view.info.Text3.clear(); // no note: the open asks nothing
        test::RunAsTheUserDoes(unit);
        EXPECT_EQ(unit.run.CalcOk(), 1);
        Save(unit, name);
        return unit.view.main.StatusBar1Panel[1];
    }
};

class OpenedDesignation : public ::testing::TestWithParam<bool>, protected RunAndSaveSteps {};

// A designation longer than the field: the opened, uncalculated unit shows
// the designation it gives, which names every section and end element of the
// saved one; run again it shows the saved one.
TEST_P(OpenedDesignation, ADesignationLongerThanItsFieldOpensWhole)
{
    Model unit = GetParam() ? test::TwoTierUnit("8000", "300") : WizardUnitWithEverything();
    const std::string saved = RunAndSave(unit, "long");
    ASSERT_GT(saved.size(), 50u) << saved;

    Model opened = OpenedInto(FreshStart(unit.view.settings), "long");
    const std::string shown = ShownDesignation(opened);
    EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpened + shown);
    EXPECT_EQ(shown, ComposedAgain(opened));
    EXPECT_EQ(NamedParts(shown), NamedParts(saved)) << shown << " / " << saved;

    test::RunAsTheUserDoes(opened);
    ASSERT_EQ(opened.run.CalcOk(), 1);
    EXPECT_EQ(ShownDesignation(opened), saved);
}

// A designation the field holds is shown as it was saved, the run's fan
// and motor codes with it.
TEST_P(OpenedDesignation, ADesignationThatFitsItsFieldOpensAsSaved)
{
    Model unit = test::WizardUnit("8000", "300", false);
    if (GetParam()) { // an exhaust fan above
        const int i = ++unit.sections.NSec;
        unit.sections.SecType[i] = 13;
        unit.sections.SecTier[i] = 1;
        ElmtNamCalc(unit);
        EnterAirFlow(unit, 1, "5000");
        EnterFreePressure(unit, 1, "200");
    }
    const std::string saved = RunAndSave(unit, "short");
    ASSERT_LT(saved.size(), 50u) << saved;

    Model opened = OpenedInto(FreshStart(unit.view.settings), "short");
    EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpened + saved);
    EXPECT_NE(ComposedAgain(opened), saved); // the opened unit is not calculated
}

// The opened unit's calculation and charts start from the air side the same
// unit, never saved, starts from once its results are cleared: naming the
// opened unit moves no side.
TEST_P(OpenedDesignation, TheOpenedUnitStartsFromTheSideOfTheUnitNeverSaved)
{
    Model unit = GetParam() ? test::TwoTierUnit("8000", "300") : test::WizardUnit("8000", "300", false);
    RunAndSave(unit, "side");
    Model never = unit;
    DataCh(never, Invalidation::Recalculation);

    const Model opened = OpenedInto(FreshStart(unit.view.settings), "side");
    EXPECT_EQ(opened.circuits.CurSide, never.circuits.CurSide);
}

INSTANTIATE_TEST_SUITE_P(Tiers, OpenedDesignation, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& tiers) { return tiers.param ? "TwoTiers" : "OneTier"; });

// A family's unit never calculated, in an edition and language.
struct UncalculatedFamily {
    const char* name;
    int office, language, family;
};

class OpenedUncalculated : public ::testing::TestWithParam<UncalculatedFamily>, protected RunAndSaveSteps {};

// Saved before any run, a unit chosen from variants keeps its family's name,
// which may fill the field: opened, it shows that name whole, as the saved
// unit shows it.
TEST_P(OpenedUncalculated, ShowsItsFamilysNameWhole)
{
    const UncalculatedFamily c = GetParam();
    SettingsStore settings;
    ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), settings, {});
    settings.Combo2 = c.office;
    settings.Combo3 = c.language;
    Model unit = FreshStart(settings);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(unit, prompt, c.family), LoadResult::Ok);
    const UnitFamily loaded = Family(unit);
    unit.view.info.Text3.clear();
    Save(unit, "family");
    const std::string name = Unpadded(unit.view.main.StatusBar1Panel[1]);

    const Model opened = OpenedInto(FreshStart(settings), "family");
    EXPECT_EQ(Family(opened), loaded);
    EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpened + name);
}

INSTANTIATE_TEST_SUITE_P(
    Families, OpenedUncalculated,
    ::testing::Values(UncalculatedFamily{"RectangularLineNamedPastTheField", 0, 0, 3},
                      UncalculatedFamily{"RectangularLineOfAnotherFirmPastTheField", 3, 0, 3},
                      UncalculatedFamily{"RectangularLineInEnglish", 4, 1, 3},
                      UncalculatedFamily{"SecondRectangularLine", 4, 0, 6}, UncalculatedFamily{"RoundLine", 0, 0, 7},
                      UncalculatedFamily{"Monoblock", 0, 0, 1}, UncalculatedFamily{"Compact", 0, 0, 8},
                      UncalculatedFamily{"MiniSupplyUnit", 0, 0, 2}, UncalculatedFamily{"RoofFan", 0, 0, 4}),
    [](const ::testing::TestParamInfo<UncalculatedFamily>& c) { return std::string(c.param.name); });

class DamagedProject : public ::testing::Test, protected RunAndSaveSteps {};

// A compact unit's project whose family byte is damaged to the sectional
// family's opens as a sectional unit: the status names that unit, not the
// compact unit the file's name is of.
TEST_F(DamagedProject, AFamilyByteDamagedToSectionalShowsTheSectionalUnitOpened)
{
    Model unit = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    const std::string compactName = RunAndSave(unit, "compact");
    const std::string file = WithExtension(folder_.File("compact"), ".qop");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    constexpr std::size_t kFamilyAt = 474;
    ASSERT_EQ(bytes[kFamilyAt], 8);
    bytes[kFamilyAt] = 0;
    ASSERT_TRUE(WriteFileAtomically(file, bytes).ok);

    Model opened = OpenedInto(FreshStart(unit.view.settings), "compact");
    ASSERT_EQ(Family(opened), UnitFamily::Sectional);
    const std::string shown = ShownDesignation(opened);
    EXPECT_EQ(shown, ComposedAgain(opened));
    EXPECT_NE(shown, compactName);
    EXPECT_TRUE(shown.starts_with(opened.view.main.Combo2.SelectedText())) << shown;
}

} // namespace
} // namespace qo
