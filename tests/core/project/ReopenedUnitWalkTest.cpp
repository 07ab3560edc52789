// A saved unit reopens as the unit that was saved: every section the section
// catalogue offers, added to a family's unit and saved before any visit or
// run, after a visit of the properties window or after a run, opens to the
// same results as the same unit never saved, and saving the opened unit again
// gives the same file apart from the date of the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/CatalogueBuild.h"
#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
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
#include "shell/ProjectOpen.h"
#include "shell/StartProg.h"
#include "unit/Drawing.h"
#include "unit/ElementValues.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

using test::CatalogueEntry;
using test::OfferedSections;

// What a run leaves of a unit: its outcome and messages, its verdict and
// every result, the element values and what the window shows of it.
struct RunSignature {
    RunOutcome outcome{};
    std::vector<std::string> messages;
    RunVerdict verdict;
    CircuitResults circuits;
    CoilResults coils;
    SectionDrops drops;
    std::vector<ElementValues> elements;
    std::string status, designation;
    bool operator==(const RunSignature&) const = default;
    friend void PrintTo(const RunSignature& r, std::ostream* os)
    {
        *os << "outcome " << static_cast<int>(r.outcome) << ", CalcOk " << int{r.verdict.CalcOk()} << ", status " << r.status
            << ", designation " << r.designation << ", messages";
        for (const std::string& t : r.messages) *os << " [" << t << "]";
        *os << ", elements";
        for (std::size_t i = 0; i < r.elements.size(); ++i) {
            const ElementValues& e = r.elements[i];
            if (e == ElementValues{}) continue;
            *os << " " << i + 1 << ": [" << e.T1 << " " << e.T2 << " " << e.Tw1 << " " << e.Tw2 << " " << e.Eff << " "
                << int{e.RH1} << " " << int{e.RH2} << " " << int{e.Rows} << "]";
        }
    }
};

RunSignature RunOf(Model& m)
{
    ScriptedPrompt prompt;
    const RunOutcome outcome = mnuRun_Click(m, prompt);
    RunSignature r{outcome, prompt.texts(), m.run, {}, {}, {}, {}, {}, {}};
    // A run stopped before its selection selected nothing: its circuits
    // hold the chart of the wheel the properties window showed (a view of
    // one air side, which the file does not keep), not a result.
    if (r.outcome != RunOutcome::Stopped) r.circuits = m.circuits;
    r.coils = m.elements;
    r.drops = m.sections;
    for (int e = 1; e <= kMaxElements; ++e) r.elements.push_back(TakeElement(m, e));
    r.status = m.view.main.Label4;
    r.designation = m.view.main.StatusBar1Panel[1];
    return r;
}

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

// A family's unit as it starts, and the steps of the walk: the unit made
// ready to be saved in one of the ways, saved, opened and run.
class ReopenWalk : public ::testing::Test {
protected:
    // The family loaded after the start, with the duct shape the settings
    // hold (0 rectangular, 1 round, 2 both; -1 as the start leaves it).
    void LoadFamily(int family, int ductShape = -1)
    {
        family_.unit.AppPath = QO_CATALOGUE_DIR;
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
        ScriptedPrompt prompt;
        switch (way) {
        case SavedAfter::Nothing: break;
        case SavedAfter::PropertiesVisit: visit(unit); break;
        case SavedAfter::Run:
            // A two-stream compact unit waits for its supply pick: the user picks the first row.
            if (mnuRun_Click(unit, prompt) == RunOutcome::AwaitingSupplyPick) {
                unit.sections.Tables.MSFlexGrid3Row[0] = 1;
                PickVariant(unit, prompt, 0);
            }
            break;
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

    std::string Save(Model& m, const std::string& name)
    {
        ScriptedPrompt prompt;
        windows_.saveAs = folder_.File(name);
        mnuSave_Click(m, prompt, windows_);
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(WithExtension(folder_.File(name), ".qop"), bytes));
        return bytes;
    }

    // The family's unit as it starts, with the file opened into it. (A
    // compact unit saved with a problem in an element is opened
    // uncalculated, which the open tells.)
    Model Opened(const std::string& name)
    {
        Model m = family_;
        ScriptedPrompt prompt;
        ClearUnitChanged(m);
        windows_.openPath = WithExtension(folder_.File(name), ".qop");
        const int opened = windows_.openedShown;
        mnuOpen_Click(m, prompt, windows_);
        EXPECT_EQ(windows_.openedShown, opened + 1) << testing::PrintToString(prompt.texts());
        // The file's variant is found again, also for a unit whose last run
        // ended with a problem in an element.
        for (const std::string& text : prompt.texts()) EXPECT_EQ(text.find("Вариант установки из файла не найден"), std::string::npos) << text;
        return m;
    }

    Model family_;
    ScriptedPrompt prompt_;
    test::TempFolder folder_;
    test::FakeProjectWindows windows_;
};

// A family and one tree of its catalogue window.
using FamilyTree = std::tuple<int, CatalogueTreeId>;

class SectionalReopenWalk : public ReopenWalk, public ::testing::WithParamInterface<FamilyTree> {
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

std::string FamilyTreeName(const testing::TestParamInfo<FamilyTree>& info)
{
    static const char* const kTrees[] = {"Lower", "Both", "Upper"};
    return "Family" + std::to_string(std::get<0>(info.param)) + "Tree" + kTrees[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Families, SectionalReopenWalk,
                         ::testing::Combine(::testing::Values(0, 8),
                                            ::testing::Values(CatalogueTreeId::Lower, CatalogueTreeId::Both,
                                                              CatalogueTreeId::Upper)),
                         FamilyTreeName);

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

INSTANTIATE_TEST_SUITE_P(Sectional, WizardReopenWalk, ::testing::Values(FamilyTree{0, CatalogueTreeId::Lower}),
                         FamilyTreeName);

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
    std::vector<int> kinds(kPickerKinds);
    for (int kind = 0; kind < kPickerKinds; ++kind) kinds[static_cast<std::size_t>(kind)] = kind;
    const auto describe = [](int kind) { return "picker kind " + std::to_string(kind); };
    EXPECT_GT(ExpectEveryReopens(kinds, WithElement, describe, VisitProperties), 0);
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

} // namespace
} // namespace qo
