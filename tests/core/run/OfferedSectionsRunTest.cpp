// Every unit the shipped catalogue composes runs on it. The catalogue files
// are whole, so a run (F5) of any unit made of what the windows offer ends
// in success or in a message about the unit itself (its size, velocity or a
// configuration rule), never in a message on a damaged catalogue file:
// - every section the section catalogue window offers in each of its trees,
//   added to the sectional and the compact family's unit;
// - every section list the new-unit wizard composes from its choices;
// - every element the duct-line picker offers, added to each duct line.
// The cases come from the catalogue window's trees, the wizard's section
// lists and the picker's options, not from a list kept here.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/WizardSections.h"
#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "core/support/CatalogueCopy.h"
#include "model/RunResults.h"
#include "platform/CatalogueVerdict.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "texts/CatalogueFaultText.h"

namespace qo {
namespace {

// How a run of a unit ended, for the verdict and its failure message.
struct RunEnd {
    bool success = false;
    std::vector<std::string> messages;
};

RunEnd RunUnit(Model& m)
{
    ScriptedPrompt prompt;
    RunOutcome outcome = mnuRun_Click(m, prompt);
    // A two-stream compact unit waits for its supply pick: the user picks the first variant.
    if (outcome == RunOutcome::AwaitingSupplyPick) outcome = PickVariantRow(m, prompt, 0, 1);
    RunEnd end;
    end.success = outcome != RunOutcome::Stopped && ResultsValid(m) && m.view.main.Label4 == "Расчёт выполнен успешно!";
    end.messages = prompt.texts();
    return end;
}

// Every message on a catalogue file begins with the file's head.
bool OnACatalogueFile(const std::string& text)
{
    for (int lang : {0, 1})
        if (text.rfind(CatalogueFileHead(lang, ""), 0) == 0) return true;
    return false;
}

// Success, or a refusal that says why with the unit itself: at least one
// message, none on a catalogue file.
void ExpectRunsOrNamesTheUnit(Model& m, const std::string& what)
{
    SCOPED_TRACE(what);
    const RunEnd end = RunUnit(m);
    if (end.success) return;
    EXPECT_FALSE(end.messages.empty()) << "the run stopped without a word";
    for (const std::string& text : end.messages) EXPECT_FALSE(OnACatalogueFile(text)) << text;
}

// A family's unit as the family switch leaves it on the shipped catalogue.
Model LoadedFamily(int entry, int ductShape = 0)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = ductShape;
    StartProg(m);
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuU_Click(m, prompt, entry), LoadResult::Ok);
    return m;
}

// Each catalogue file the build ships is whole as the run's check finds it.
TEST(ShippedCatalogue, EveryFileIsWhole)
{
    const std::vector<std::string> files = test::CatalogueFilesIn(QO_CATALOGUE_DIR);
    EXPECT_GE(files.size(), 7u) << "the build ships the catalogue files";
    for (const std::string& file : files) {
        const CatalogueVerdict verdict = CheckedCatalogue(QO_CATALOGUE_DIR, file.substr(0, file.size() - 3));
        EXPECT_TRUE(verdict.Whole()) << file << " \"" << verdict.fault.table << "\" row " << verdict.fault.row << " f"
                                     << verdict.fault.column;
    }
}

class OfferedSectionRuns : public ::testing::TestWithParam<test::FamilyTree> {};

TEST_P(OfferedSectionRuns, EveryOfferedSectionRunsOrTheUnitIsNamed)
{
    const Model family = LoadedFamily(std::get<0>(GetParam()));
    const std::vector<test::CatalogueEntry> offered = test::OfferedSections(family, std::get<1>(GetParam()));
    int added = 0;
    for (const test::CatalogueEntry& entry : offered) {
        Model m = family;
        if (!test::AddAsTheUserDoes(m, entry.tree, entry.key)) continue;
        ++added;
        ExpectRunsOrNamesTheUnit(m, entry.key + " " + entry.text);
    }
    EXPECT_GT(added, 0) << "the tree offers sections the window adds";
}

INSTANTIATE_TEST_SUITE_P(Families, OfferedSectionRuns,
                         ::testing::Combine(::testing::Values(0, 8),
                                            ::testing::Values(CatalogueTreeId::Lower, CatalogueTreeId::Both,
                                                              CatalogueTreeId::Upper)),
                         test::FamilyTreeName);

// A one-tier sectional unit with the electric heater, and one with the
// reserve fan section, both as the catalogue window offers them (their
// designations have no drop rows: elements without a drop), run to success.
TEST(OfferedSectionRuns, TheElectricHeaterAndTheReserveFanRunToSuccess)
{
    const Model family = LoadedFamily(0);
    for (const auto& [tree, designation] : {std::pair{CatalogueTreeId::Lower, "E1 "}, std::pair{CatalogueTreeId::Both, "S3 "}}) {
        int runs = 0;
        for (const test::CatalogueEntry& entry : test::OfferedSections(family, tree)) {
            if (entry.text.rfind(designation, 0) != 0) continue;
            SCOPED_TRACE(entry.text);
            Model m = family;
            ASSERT_TRUE(test::AddAsTheUserDoes(m, entry.tree, entry.key));
            const RunEnd end = RunUnit(m);
            EXPECT_TRUE(end.success) << testing::PrintToString(end.messages);
            EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
            ++runs;
        }
        EXPECT_EQ(runs, 1) << designation << "is offered once";
    }
}

// Every choice the wizard's pages allow: each box on or off, each filter class.
std::vector<WizardChoices> EveryWizardChoice()
{
    std::vector<WizardChoices> all;
    for (int bits = 0; bits < 64; ++bits)
        for (FilterClass filterClass : {FilterClass::EU3, FilterClass::EU5, FilterClass::EU3and5}) {
            WizardChoices c;
            c.mixing = (bits & 1) != 0;
            c.filter = (bits & 2) != 0;
            c.heater = (bits & 4) != 0;
            c.cooler = (bits & 8) != 0;
            c.freonCooler = (bits & 16) != 0;
            c.silencer = (bits & 32) != 0;
            c.filterClass = filterClass;
            all.push_back(c);
        }
    return all;
}

// Every section list the wizard composes, combined or not, with the belt
// drive among the methods or not: each list, once, runs.
TEST(WizardUnitRuns, EveryComposedSectionListRunsOrTheUnitIsNamed)
{
    const Model family = LoadedFamily(0);
    std::set<std::vector<std::uint8_t>> composed;
    for (const WizardChoices& choices : EveryWizardChoice())
        for (bool combined : {false, true})
            for (bool beltDrive : {false, true}) {
                const std::vector<std::uint8_t> codes = WizardSectionCodes(choices, combined, beltDrive);
                if (!composed.insert(codes).second) continue;
                Model m = family;
                if (beltDrive) m.view.props.Combo2.List.resize(4);
                WizardInputs in;
                in.flow = "10000";
                in.pressure = "300";
                in.sizeIndex = 3; // size 12
                in.choices = choices;
                ScriptedPrompt prompt;
                prompt.answers.push_back(combined ? PromptAnswer::Yes : PromptAnswer::No);
                ApplyNewUnit(m, prompt, in);
                if (beltDrive) test::ChooseBeltDrive(m, "630Z");
                std::string list;
                for (std::uint8_t code : codes) list += " " + std::to_string(code);
                ExpectRunsOrNamesTheUnit(m, "the wizard's sections" + list);
            }
    EXPECT_GT(composed.size(), 10u);
}

// A duct-line family and the duct shape the settings hold (0 rectangular, 1 round, 2 both).
using FamilyShape = std::tuple<int, int>;

class PickedElementRuns : public ::testing::TestWithParam<FamilyShape> {};

TEST_P(PickedElementRuns, EveryPickedElementRunsOrTheLineIsNamed)
{
    const Model family = LoadedFamily(std::get<0>(GetParam()), std::get<1>(GetParam()));
    int added = 0;
    for (int kind = 0; kind < kPickerKinds; ++kind) {
        Model m = family;
        ScriptedPrompt prompt;
        test::FakeChannelWindows windows(m, prompt);
        windows.tab = "E";
        windows.pick = [kind, &windows](Model& mm) {
            windows.confirm = mm.view.elem.Option1Enabled[static_cast<std::size_t>(kind)];
            if (windows.confirm) frmElem_Option1_Click(mm, kind);
        };
        const int before = m.sections.NSec;
        AddDuctElem(m, prompt, windows);
        if (m.sections.NSec != before + 1) continue;
        ++added;
        ExpectRunsOrNamesTheUnit(m, "picker kind " + std::to_string(kind));
    }
    EXPECT_GT(added, 0) << "the picker offers elements the line takes";
}

std::string FamilyShapeName(const testing::TestParamInfo<FamilyShape>& info)
{
    static const char* const kShapes[] = {"Rectangular", "Round", "Both"};
    return "Family" + std::to_string(std::get<0>(info.param)) + kShapes[std::get<1>(info.param)] + "Ducts";
}

INSTANTIATE_TEST_SUITE_P(Families, PickedElementRuns,
                         ::testing::Values(FamilyShape{1, 0}, FamilyShape{3, 0}, FamilyShape{3, 1}, FamilyShape{3, 2},
                                           FamilyShape{6, 0}, FamilyShape{7, 1}),
                         FamilyShapeName);

} // namespace
} // namespace qo
