// A saved unit reopens as the unit that was saved: every section the section
// catalogue offers, added to a family's unit and saved before any visit or
// run, after a visit of the properties window or after a run, opens to the
// same results as the same unit never saved, and saving the opened unit again
// gives the same file apart from the date of the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/CatalogueBuild.h"
#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "core/project/ProjectSteps.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "platform/AtomicFile.h"
#include "project/ProjectSave.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/FamilySwitch.h"
#include "shell/EditionChange.h"
#include "shell/ProjectOpen.h"
#include "shell/SettingsOperations.h"
#include "shell/SettingsVisit.h"
#include "shell/StartProg.h"
#include "settings/SettingsFields.h"
#include "unit/Drawing.h"
#include "unit/ElementValues.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

using test::CatalogueEntry;
using test::RunAsTheUserDoes;
using test::RunOf;
using test::RunSignature;
using test::OfferedSections;

// How the unit stands when it is saved.
enum class SavedAfter { Nothing, PropertiesVisit, Run };

const char* WayName(SavedAfter way)
{
    switch (way) {
    case SavedAfter::Nothing: return "saved at once";
    case SavedAfter::PropertiesVisit: return "saved after a properties visit";
    case SavedAfter::Run: return "saved after a run";
    }
    return "";
}

// The date of the save, the only bytes two saves of one unit may differ in.
constexpr std::size_t kDateAt = 16, kDateSize = 8;

// The offsets at which two files differ, the date of the save left out.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= kDateAt && i < kDateAt + kDateSize) continue;
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) at.push_back(i);
    }
    return at;
}

constexpr SavedAfter kWays[] = {SavedAfter::Nothing, SavedAfter::PropertiesVisit, SavedAfter::Run};

// When the walk with a settings change changes the settings: on the unit
// as it was made, or after it has run.
enum class SettingsChanged { BeforeAnyRun, AfterARun };

const char* WhenName(SettingsChanged when)
{
    return when == SettingsChanged::BeforeAnyRun ? "settings changed before any run" : "settings changed after a run";
}

constexpr SettingsChanged kWhens[] = {SettingsChanged::BeforeAnyRun, SettingsChanged::AfterARun};

// Every design condition of the settings' defaults moved away from the
// values the walk starts with, within the ranges the settings window takes.
constexpr std::pair<std::string_view, const char*> kChangedSettings[] = {
    {"Text2", "-24"}, {"Text5", "19"}, {"Text7", "90"}, {"Text6", "65"}, {"Text11", "27"},
    {"Text10", "19"}, {"Text13", "50"}, {"Text8", "6"}, {"Text9", "11"}, {"Text14", "30"},
};

// A run that stopped, or ended without a selection: neither valid results
// nor a selection shown with a problem in an element (a compact unit
// waiting for its supply pick has listed its supply variants).
bool Refused(const RunSignature& r)
{
    return r.outcome == RunOutcome::Stopped
        || (r.outcome == RunOutcome::Ended && r.verdict.CalcOk() != 1 && !r.verdict.ElementProblem());
}

// A family's unit as it starts, and the steps of the walk: the unit made
// ready to be saved in one of the ways, saved, opened and run.
class ReopenWalk : public ::testing::Test, protected test::ProjectSteps {
protected:
    // The family loaded after the start, with the duct shape the settings
    // hold (0 rectangular, 1 round, 2 both; -1 as the start leaves it).
    void LoadFamily(int family, int ductShape = -1)
    {
        family_.unit.AppPath = QO_CATALOGUE_DIR;
        // The second rectangular line in an edition that offers it.
        family_.view.settings.Combo2 = family == 6 ? 4 : 0;
        StartProg(family_);
        if (ductShape >= 0) family_.view.settings.Combo1 = ductShape;
        ASSERT_EQ(mnuU_Click(family_, prompt_, family), LoadResult::Ok);
        family_.view.info.Text3.clear(); // no note: the open asks nothing
    }

    // The unit saved in the way, opened into the family's unit and run: the
    // opened unit runs to the results of the unit never saved, and saving it
    // again writes the file it was opened from, apart from the date.
    void ExpectReopens(Model unit, SavedAfter way, void (*visit)(Model&))
    {
        switch (way) {
        case SavedAfter::Nothing: break;
        case SavedAfter::PropertiesVisit: visit(unit); break;
        case SavedAfter::Run: RunAsTheUserDoes(unit); break;
        }
        const std::string saved = Save(unit, "walk");
        Model opened = Opened("walk");
        if (way == SavedAfter::Run) {
            // A sectional unit's name is its designation, named again at
            // each save: the unit saved after a run names its selection,
            // which the opened unit names once it has run again; and each
            // drawing moves a unit along x, so both are saved after one more run.
            // A unit chosen from variants reopens in the state it was saved
            // in, a problem in an element too (a sectional unit is not run by Open).
            if (Family(unit) != UnitFamily::Sectional) {
                EXPECT_EQ(ElementProblemShown(opened), ElementProblemShown(unit));
            }
            EXPECT_EQ(RunOf(opened), RunOf(unit));
            EXPECT_EQ(Differences(Save(opened, "again"), Save(unit, "walk")), std::vector<std::size_t>{});
        } else {
            EXPECT_EQ(Differences(Save(opened, "again"), saved), std::vector<std::size_t>{});
            EXPECT_EQ(RunOf(opened), RunOf(unit));
        }
    }

    // Each offered item made into a unit of the family (false: the window
    // adds nothing) and walked in every way; returns how many were made.
    template <typename Item, typename Make, typename Describe>
    int ExpectEveryReopens(const std::vector<Item>& offered, Make make, Describe describe, void (*visit)(Model&))
    {
        int made = 0;
        for (const Item& item : offered)
            for (SavedAfter way : kWays) {
                SCOPED_TRACE(testing::Message() << describe(item) << ", " << WayName(way));
                Model unit = family_;
                if (!make(unit, item)) continue;
                ++made;
                ExpectReopens(unit, way, visit);
            }
        return made;
    }

    // The unit made, run or not, the settings changed, saved, and opened in
    // a fresh start under the same settings: the opened unit runs to the
    // results and lists the variants of the unit never saved. That unit's
    // run is refused only where the sample catalogue is known not to
    // calculate it; a refusal never stands for a pass.
    void ExpectReopensUnderChangedSettings(Model unit, SettingsChanged when, bool refusalKnown)
    {
        if (when == SettingsChanged::AfterARun) RunAsTheUserDoes(unit);
        ChangeSettings(unit, kChangedSettings);
        Save(unit, "changed");
        Model opened = OpenedInto(FreshStart(unit.view.settings), "changed");
        const RunSignature expected = RunOf(unit);
        EXPECT_EQ(Refused(expected), refusalKnown) << testing::PrintToString(expected);
        EXPECT_EQ(RunOf(opened), expected);
        EXPECT_EQ(opened.view.main.List2.List, unit.view.main.List2.List);
    }

    // Each offered item made into a unit of the family (false: the window
    // adds nothing, or nothing the walk is after) and walked with the
    // settings changed at either moment; returns how many were made.
    template <typename Item, typename Make, typename Describe, typename KnownRefusal>
    int ExpectEveryReopensUnderChangedSettings(const std::vector<Item>& offered, Make make, Describe describe,
                                               KnownRefusal refusalKnown)
    {
        int made = 0;
        for (const Item& item : offered)
            for (SettingsChanged when : kWhens) {
                SCOPED_TRACE(testing::Message() << describe(item) << ", " << WhenName(when));
                Model unit = family_;
                if (!make(unit, item)) continue;
                ++made;
                ExpectReopensUnderChangedSettings(unit, when, refusalKnown(item));
            }
        return made;
    }

    // The family's unit as it starts, with the file opened into it. (A
    // compact unit saved with a problem in an element is opened
    // uncalculated, which the open tells.)
    Model Opened(const std::string& name) { return OpenedInto(family_, name); }

    Model family_;
    ScriptedPrompt prompt_;
};

class SectionalReopenWalk : public ReopenWalk, public ::testing::WithParamInterface<test::FamilyTree> {
protected:
    void SetUp() override { LoadFamily(std::get<0>(GetParam())); }

    static bool WithSection(Model& m, const CatalogueEntry& entry) { return test::AddAsTheUserDoes(m, entry.tree, entry.key); }

    // F3: the window shows the current section's tab, then the user leaves it.
    static void VisitProperties(Model& m)
    {
        ScriptedPrompt prompt;
        m.view.props.TabStrip1.ListIndex = -1;
        SelectTab(m, prompt, m.sections.CurSec - 1);
    }
};

TEST_P(SectionalReopenWalk, EveryOfferedSectionReopensToTheResultsOfTheUnitNeverSaved)
{
    const auto describe = [](const CatalogueEntry& entry) { return entry.key + " " + entry.text; };
    // Every tree of both families offers sections that the window adds.
    EXPECT_GT(ExpectEveryReopens(OfferedSections(family_, std::get<1>(GetParam())), WithSection, describe, VisitProperties), 0);
}

// The section of a catalogue entry added as the user does, when the
// properties window lists an element of it with design conditions of the
// settings: a heater, cooler, mixing, heat recovery or humidifier.
bool WithDesignElement(Model& m, const CatalogueEntry& entry)
{
    const std::uint8_t before = m.sections.NSec;
    if (!test::AddAsTheUserDoes(m, entry.tree, entry.key)) return false;
    constexpr std::uint8_t kDesignPages[] = {kHeaterPage, kCoolerPage, kMixPage, kRecoveryPage, kHumidifierPage};
    for (int i = 1; i <= m.sections.NSec; ++i)
        for (const ElementEntry& element : ElementEntries(m.sections.SecType[static_cast<std::size_t>(i)], 0))
            if (std::ranges::find(kDesignPages, element.page) != std::end(kDesignPages) && m.sections.NSec > before)
                return true;
    return false;
}

// Entries that the family's unit cannot take, whatever the settings: the
// mixing of N3 where the configuration rules place no mixing.
bool SampleRefuses(int family, const CatalogueEntry& entry)
{
    static const std::pair<int, std::string_view> kRefused[] = {{0, "a27"}};
    return std::ranges::find(kRefused, std::pair<int, std::string_view>{family, entry.key}) != std::end(kRefused);
}

// The walk with a settings change on the trees whose sections the family's
// unit takes alone (a section on the upper tier alone makes it stand out).
class SectionalSettingsWalk : public SectionalReopenWalk {};

TEST_P(SectionalSettingsWalk, EverySectionWithDesignConditionsReopensAsTheUnitNeverSavedAfterASettingsChange)
{
    const auto describe = [](const CatalogueEntry& entry) { return entry.key + " " + entry.text; };
    const int family = std::get<0>(GetParam());
    const auto refused = [family](const CatalogueEntry& entry) { return SampleRefuses(family, entry); };
    EXPECT_GT(ExpectEveryReopensUnderChangedSettings(OfferedSections(family_, std::get<1>(GetParam())), WithDesignElement,
                                                     describe, refused),
              0);
}

INSTANTIATE_TEST_SUITE_P(Families, SectionalReopenWalk,
                         ::testing::Combine(::testing::Values(0, 8),
                                            ::testing::Values(CatalogueTreeId::Lower, CatalogueTreeId::Both,
                                                              CatalogueTreeId::Upper)),
                         test::FamilyTreeName);

INSTANTIATE_TEST_SUITE_P(Families, SectionalSettingsWalk,
                         ::testing::Combine(::testing::Values(0, 8),
                                            ::testing::Values(CatalogueTreeId::Lower, CatalogueTreeId::Both)),
                         test::FamilyTreeName);

// The new-unit wizard's unit of filter, heater and cooler, saved in every
// way, reopens as the unit it built.
class WizardReopenWalk : public SectionalReopenWalk {};

TEST_P(WizardReopenWalk, TheWizardsUnitReopensToTheResultsOfTheUnitNeverSaved)
{
    for (SavedAfter way : kWays) {
        SCOPED_TRACE(WayName(way));
        Model unit = family_;
        ScriptedPrompt prompt;
        test::ApplyWizardUnit(unit, prompt, "10000", "300");
        Drawing(unit); // as the New command ends
        ExpectReopens(unit, way, VisitProperties);
    }
}

INSTANTIATE_TEST_SUITE_P(Sectional, WizardReopenWalk, ::testing::Values(test::FamilyTree{0, CatalogueTreeId::Lower}),
                         test::FamilyTreeName);

// The duct-line windows as the user leaves them: the picker confirmed with
// the option of one kind on its page "E" (when the picker offers it), the
// element window left by Escape.
class PickerChoice : public ChannelWindows {
public:
    PickerChoice(Model& m, int kind) : m_(m), kind_(kind) {}
    void ShowElementPicker() override
    {
        frmElem_Load(m_);
        frmElem_TabStrip1_Click(m_, "E");
        if (!m_.view.elem.Option1Enabled[static_cast<std::size_t>(kind_)]) return;
        frmElem_Option1_Click(m_, kind_);
        ScriptedPrompt prompt;
        frmElem_Command1_Click(m_, prompt);
    }
    void ShowElementProperties() override {}

private:
    Model& m_;
    int kind_;
};

// The picker's kind of the mixing element (its page "E").
constexpr int kMixingKind = 6;

// A duct-line family and the duct shape the settings hold (0 rectangular, 1 round, 2 both).
using FamilyShape = std::tuple<int, int>;

class DuctLineReopenWalk : public ReopenWalk, public ::testing::WithParamInterface<FamilyShape> {
protected:
    void SetUp() override { LoadFamily(std::get<0>(GetParam()), std::get<1>(GetParam())); }

    // The element of the picker's kind added to the line; false when the
    // picker does not offer it.
    static bool WithElement(Model& m, int kind)
    {
        PickerChoice windows(m, kind);
        ScriptedPrompt prompt;
        const int before = m.sections.NSec;
        AddDuctElem(m, prompt, windows);
        return m.sections.NSec == before + 1;
    }

    // Every kind of element the picker has.
    static std::vector<int> PickerKinds()
    {
        std::vector<int> kinds(kPickerKinds);
        for (int kind = 0; kind < kPickerKinds; ++kind) kinds[static_cast<std::size_t>(kind)] = kind;
        return kinds;
    }

    // The element window of the last element shown, then left by Escape.
    static void VisitProperties(Model& m)
    {
        PickerChoice windows(m, 0);
        m.sections.CurSec = m.sections.NSec;
        ShowChannelElementProperties(m, windows);
    }
};

TEST_P(DuctLineReopenWalk, EveryPickedElementReopensToTheResultsOfTheLineNeverSaved)
{
    const auto describe = [](int kind) { return "picker kind " + std::to_string(kind); };
    EXPECT_GT(ExpectEveryReopens(PickerKinds(), WithElement, describe, VisitProperties), 0);
}

std::string FamilyShapeName(const testing::TestParamInfo<FamilyShape>& info)
{
    static const char* const kShapes[] = {"Rectangular", "Round", "Both"};
    return "Family" + std::to_string(std::get<0>(info.param)) + kShapes[std::get<1>(info.param)] + "Ducts";
}

// Every duct family under every duct shape; the round line's entry under
// the round shape only: under another shape a line never saved runs as the
// settings' shape has it, while an opened line keeps the shape it was saved
// with, whatever the settings.
INSTANTIATE_TEST_SUITE_P(Families, DuctLineReopenWalk,
                         ::testing::Values(FamilyShape{1, 0}, FamilyShape{1, 1}, FamilyShape{1, 2}, FamilyShape{3, 0},
                                           FamilyShape{3, 1}, FamilyShape{3, 2}, FamilyShape{6, 0}, FamilyShape{6, 1},
                                           FamilyShape{6, 2}, FamilyShape{7, 1}),
                         FamilyShapeName);

// The walk with a settings change, the file opened in a fresh start. A
// line of the second rectangular family saved while it shows a round
// variant is stored as the round line, and the file keeps no more of it:
// it opens with the main rectangular family, so under the shape "both",
// where the run lists both, the second family's line is left out.
class DuctLineSettingsWalk : public DuctLineReopenWalk {};

TEST_P(DuctLineSettingsWalk, EveryPickedElementReopensAsTheLineNeverSavedAfterASettingsChange)
{
    const auto describe = [](int kind) { return "picker kind " + std::to_string(kind); };
    // A monoblock takes a mixing element only right before the monoblock:
    // one added at the end of its line is refused. (Under the round shape
    // the family's entry loads a round line.)
    const bool monoblock = std::get<0>(GetParam()) == 1 && std::get<1>(GetParam()) != 1;
    const auto refused = [monoblock](int kind) { return monoblock && kind == kMixingKind; };
    EXPECT_GT(ExpectEveryReopensUnderChangedSettings(PickerKinds(), WithElement, describe, refused), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, DuctLineSettingsWalk,
                         ::testing::Values(FamilyShape{1, 0}, FamilyShape{1, 1}, FamilyShape{1, 2}, FamilyShape{3, 0},
                                           FamilyShape{3, 1}, FamilyShape{3, 2}, FamilyShape{6, 0}, FamilyShape{6, 1},
                                           FamilyShape{7, 1}),
                         FamilyShapeName);

} // namespace
} // namespace qo
