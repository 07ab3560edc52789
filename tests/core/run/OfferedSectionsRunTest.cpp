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

#include <algorithm>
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
#include "core/run/CatalogueSectionKinds.h"
#include "core/run/RangePhysics.h"
#include "core/run/SampleUnits.h"
#include "calc/SectionDrops.h"
#include "model/UnitFamily.h"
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

// The section code of a catalogue window's node key ("a12").
int CodeOf(const test::CatalogueEntry& entry) { return std::stoi(entry.key.substr(1)); }

// After a success, a section whose catalogue name says it heats or cools
// shows that work computed: a capacity of one of its elements, each heater's
// what the air takes at the flow shown. A section shown working with nothing
// computed is no success.
void ExpectWorkDoneIsComputed(Model& m, const test::CatalogueEntry& entry)
{
    if (!ResultsValid(m)) return;
    const bool works = entry.text.find("агреват") != std::string::npos || entry.text.find("хладит") != std::string::npos;
    if (!works) return;
    SCOPED_TRACE(entry.text);
    // A section the window adds in another form (a tier's own code) is not judged here.
    const int i = test::PositionOf(m, CodeOf(entry));
    if (i == 0) return;
    float capacity = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::uint8_t e = m.sections.ElmNo[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)];
        if (e != 0 && e < m.elements.CoilQ.size()) capacity = std::max(capacity, m.elements.CoilQ[e]);
    }
    EXPECT_GT(capacity, 0) << "a success shows the section working with no capacity";
    EXPECT_EQ(test::range::HeaterFault(m), "");
}

// After a success, a section the user added to the sectional unit passes
// air with a drop that rises with the flow: at the working flows and at a
// third more, as the run's drop calculation gives them from the catalogue's
// drop rows. A fan section is left out: its drop is the fan's own.
void ExpectDropRisesWithTheFlow(const Model& run, const test::CatalogueEntry& entry)
{
    if (!ResultsValid(run) || Family(run) != UnitFamily::Sectional) return;
    const std::string name = entry.text.substr(entry.text.find(' ') + 1);
    if (name.rfind("Вентилятор", 0) == 0 || name.rfind("Резервный вентилятор", 0) == 0) return;
    SCOPED_TRACE(entry.text);
    const int i = test::PositionOf(run, CodeOf(entry));
    if (i == 0) return;
    Model m = run;
    const auto drop = [&](float share) {
        for (float& flow : m.circuits.AirFlow) flow = flow * share;
        dPQO(m, 0);
        dPQO(m, 1);
        return m.sections.SecDP[static_cast<std::size_t>(i)];
    };
    const float working = drop(1), more = drop(4.0f / 3);
    EXPECT_GT(working, 0) << "the section passes air without a drop";
    EXPECT_GT(more, working) << "the drop does not rise with the flow";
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
        ExpectWorkDoneIsComputed(m, entry);
        ExpectDropRisesWithTheFlow(m, entry);
    }
    EXPECT_GT(added, 0) << "the tree offers sections the window adds";
}

INSTANTIATE_TEST_SUITE_P(Families, OfferedSectionRuns,
                         ::testing::Combine(::testing::Values(0, 8),
                                            ::testing::Values(CatalogueTreeId::Lower, CatalogueTreeId::Both,
                                                              CatalogueTreeId::Upper)),
                         test::FamilyTreeName);

// A one-tier sectional unit with the reserve fan section as the catalogue
// window offers it (its designation has no drop rows: an element without a
// drop) runs to success.
TEST(OfferedSectionRuns, TheReserveFanRunsToSuccess)
{
    const Model family = LoadedFamily(0);
    int runs = 0;
    for (const test::CatalogueEntry& entry : test::OfferedSections(family, CatalogueTreeId::Both)) {
        if (entry.text.rfind("S3 ", 0) != 0) continue;
        SCOPED_TRACE(entry.text);
        Model m = family;
        ASSERT_TRUE(test::AddAsTheUserDoes(m, entry.tree, entry.key));
        const RunEnd end = RunUnit(m);
        EXPECT_TRUE(end.success) << testing::PrintToString(end.messages);
        EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
        ++runs;
    }
    EXPECT_EQ(runs, 1) << "S3 is offered once";
}

// The electric heater is the compact units' alone: no tree of the sectional
// unit offers it, and the compact unit's lower tree does.
TEST(OfferedSectionRuns, TheElectricHeaterIsOfferedToTheCompactUnitOnly)
{
    const auto offered = [](int entry, CatalogueTreeId tree) {
        int count = 0;
        for (const test::CatalogueEntry& e : test::OfferedSections(LoadedFamily(entry), tree))
            count += e.text.rfind("E1 ", 0) == 0 ? 1 : 0;
        return count;
    };
    for (CatalogueTreeId tree : {CatalogueTreeId::Lower, CatalogueTreeId::Both, CatalogueTreeId::Upper})
        EXPECT_EQ(offered(0, tree), 0) << "sectional tree " << static_cast<int>(tree);
    EXPECT_EQ(offered(8, CatalogueTreeId::Lower), 1);
}

// A sectional unit holding an electric heater, as a file of another
// catalogue brings it: the run stops naming the section, and nothing shows
// a success or heating with no power.
TEST(OfferedSectionRuns, ASectionalUnitWithAnElectricHeaterIsRefused)
{
    for (int lang : {0, 1}) {
        Model m = LoadedFamily(0);
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        const int heater = m.sections.NSec;
        ASSERT_GT(heater, 0);
        m.sections.SecType[heater] = 48;
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        const std::string position = std::to_string(heater);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{lang == 0
            ? "Секционная установка не рассчитывает электронагреватель: удалите секцию " + position + "!"
            : "A sectional unit does not calculate the electric heater: delete section " + position + "!"});
        EXPECT_FALSE(ResultsValid(m));
        EXPECT_FALSE(SelectionShown(m));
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
