// A unit that replaces the unit shown (the family menu, a new unit) shows its
// own state: the tiers it has, and no calculation before its first run.
#include <gtest/gtest.h>

#include "catalogue/SectionAdding.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "unit/AirFlowEntry.h"
#include "numbers/Numbers.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/NewProject.h"
#include "unit/Drawing.h"
#include "unit/ElementValues.h"
#include "unit/PositionRoles.h"
#include "unit/Layout.h"
#include "treatment/ElementNumbering.h"
#include "model/SectionCodes.h"
#include "channel/StartingUnit.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using FreshUnitState = test::LoaderTest;

// A two-tier unit shows the upper tier's service side, list and caption; a
// unit of one section that replaces it shows neither.
TEST_F(FreshUnitState, AOneSectionUnitShowsNoUpperServiceSide)
{
    const struct {
        const char* name;
        void (*replace)(Model&, Prompt&);
    } cases[] = {
        {"family menu", [](Model& m, Prompt& prompt) { mnuU_Click(m, prompt, 0); }},
        {"new unit", [](Model& m, Prompt& prompt) {
             WizardInputs in;
             in.flow = "5000";
             in.pressure = "200";
             ApplyNewUnit(m, prompt, in);
             Drawing(m); // as the New command ends
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m = test::TwoTierUnit("10000", "300");
        chkRecup(m);
        ASSERT_TRUE(m.view.main.Combo1.Visible);
        ASSERT_TRUE(m.view.main.Label20.Visible);
        c.replace(m, prompt);
        ASSERT_EQ(m.sections.NSec, 1);
        EXPECT_FALSE(m.view.main.Combo1.Visible);
        EXPECT_FALSE(m.view.main.Label20.Visible);
    }
}

// Every family, chosen from the menu after a calculated unit, shows the
// status of a unit not calculated, in red, in the language.
TEST_F(FreshUnitState, EveryFamilyStartsNotCalculated)
{
    const char* const status[] = {"Расчёт не был проведён!", "Stop!"};
    for (int language : {0, 1})
    for (int family : {0, 1, 2, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(testing::Message() << "family " << family << " language " << language);
        m = test::WizardUnit("10000", "300");
        m.view.settings.Combo1 = 0;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        m.unit.LangEng = static_cast<std::uint8_t>(language);
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        EXPECT_EQ(m.view.main.Label4, status[language]);
        EXPECT_EQ(m.view.main.Label4Color, QbColor::LightRed);
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

struct QuietHost : CatalogueHost {
    void languageSwitch() override {}
    void formResize() override {}
};

// F7 with the sections of the lower tier's tree marked, by key ("a4" the
// bag filter F4, "a10" the water cooler C1, "a12" the water heater N1).
void AddSections(Model& m, Prompt& prompt, std::initializer_list<const char*> keys)
{
    SectionCatalogue s;
    for (auto& t : s.trees.tree) t.Add(0, "QO", "root");
    CatalogueTree& t = s.trees[CatalogueTreeId::Lower];
    const int group = t.Add(1, "b2", "Секции");
    std::vector<int> marked;
    for (const char* key : keys) marked.push_back(t.Add(group, key, key));
    t.ResetMarks();
    for (int node : marked) t.SetMark(node, true);
    QuietHost host;
    AddMarkedSections(m, prompt, s, host);
}

void AddFilterAndCooler(Model& m, Prompt& prompt) { AddSections(m, prompt, {"a4", "a10"}); }

// What a unit shows of its elements before its first run: the designation,
// every element's values and the rows on the cooler's page.
struct NeverRun {
    std::string designation;
    std::vector<ElementValues> elements;
    std::string coolerRows;
    bool operator==(const NeverRun&) const = default;
    friend void PrintTo(const NeverRun& n, std::ostream* os)
    {
        *os << n.designation << ", cooler rows " << n.coolerRows << ", elements";
        for (const ElementValues& e : n.elements)
            *os << " [" << e.T1 << " " << e.T2 << " " << e.Tw1 << " " << e.Tw2 << " " << e.I1 << " " << e.I2 << " " << e.Eff << " "
                << int{e.B1} << " " << int{e.RH1} << " " << int{e.RH2} << " rows " << int{e.Rows} << " options " << int{e.Opt[0]}
                << int{e.Opt[1]} << int{e.Opt[2]} << "]";
    }
};

NeverRun NeverRunOf(Model& m, Prompt& prompt)
{
    NeverRun n{m.view.main.StatusBar1Panel[1], {}, {}};
    for (int e = 1; e <= m.sections.NElm; ++e) n.elements.push_back(TakeElement(m, e));
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[static_cast<std::size_t>(i)] == 10) {
            SelectTab(m, prompt, i - 1);
            SelectElement(m, 0);
            n.coolerRows = m.view.props.Text13.Shown();
        }
    return n;
}

// The sectional family, loaded unless it is already.
void LoadSectionalFamily(Model& m, Prompt& prompt)
{
    if (m.catalogue.DbMain && Family(m) == UnitFamily::Sectional) return;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
}

// New with the wizard's sectional unit of filter, heater and cooler: the
// wizard shown switches to its family, as its window does.
class SectionalWizardOk : public NewProjectWindows {
public:
    SectionalWizardOk(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}
    void ShowProjectInfo() override {}
    bool BuildNewUnit() override
    {
        EXPECT_EQ(mnuU_Click(m_, prompt_, 0), LoadResult::Ok);
        test::ApplyWizardUnit(m_, prompt_, "10000", "300");
        return true;
    }

private:
    Model& m_;
    Prompt& prompt_;
};

void RunSectionalUnit(Model& m, Prompt& prompt)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
}

void RunCompactUnit(Model& m, Prompt& prompt)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
    test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {10, 0, 3}, {13, 0, 4}, {3, 1, 0}, {13, 1, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    m.sections.Tables.MSFlexGrid3Row[0] = 1;
    ASSERT_EQ(PickVariant(m, prompt, 0), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
}

// A unit that never ran holds the element values of a unit that never ran,
// whatever units ran before it: no coil's rows, no efficiency or air state
// a calculation of another unit chose, however the new unit came (the
// family menu, delete-all, the new-unit wizard).
TEST_F(FreshUnitState, AUnitThatNeverRanHoldsNoElementValuesOfAnEarlierUnit)
{
    const struct Way {
        const char* name;
        void (*make)(Model&, ScriptedPrompt&);
    } ways[] = {
        {"family menu, F4 and C1 added", [](Model& m, ScriptedPrompt& prompt) {
             ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
             AddFilterAndCooler(m, prompt);
         }},
        {"delete-all, F4 and C1 added", [](Model& m, ScriptedPrompt& prompt) {
             LoadSectionalFamily(m, prompt);
             test::ApplyWizardUnit(m, prompt, "10000", "300");
             prompt.answers = {PromptAnswer::Yes};
             mnuDelAll_Click(m, prompt);
             AddFilterAndCooler(m, prompt);
         }},
        {"new-unit wizard", [](Model& m, ScriptedPrompt& prompt) {
             SectionalWizardOk wizard(m, prompt);
             ASSERT_TRUE(mnuNew_Click(m, prompt, wizard));
         }},
    };
    const struct Before {
        const char* name;
        std::vector<void (*)(Model&, Prompt&)> runs;
    } befores[] = {
        {"a sectional unit ran", {RunSectionalUnit}},
        {"a compact unit ran", {RunCompactUnit}},
        {"a sectional and a compact unit ran", {RunSectionalUnit, RunCompactUnit}},
    };
    for (const Way& way : ways) {
        Model first = m;
        way.make(first, prompt);
        const NeverRun expected = NeverRunOf(first, prompt);
        for (const Before& before : befores) {
            SCOPED_TRACE(testing::Message() << way.name << " after " << before.name);
            Model later = m;
            for (auto run : before.runs) run(later, prompt);
            way.make(later, prompt);
            EXPECT_EQ(NeverRunOf(later, prompt), expected);
        }
    }
}

// A section added after a delete takes an element number the deleted
// section freed: it holds nothing of the element that had the number, also
// when the unit ran before the delete.
TEST_F(FreshUnitState, ASectionAddedAfterADeleteHoldsNoValuesOfTheElementsBefore)
{
    const auto edit = [&](Model& unit, bool run) {
        ASSERT_EQ(mnuU_Click(unit, prompt, 0), LoadResult::Ok);
        AddSections(unit, prompt, {"a4", "a12"}); // the fan, the filter, then the heater: its element the last
        if (run) {
            ASSERT_EQ(mnuRun_Click(unit, prompt), RunOutcome::Ended) << testing::PrintToString(prompt.texts());
            ASSERT_EQ(unit.run.CalcOk(), 1);
        }
        for (int i = 1; i <= unit.sections.NSec; ++i)
            if (unit.sections.SecType[static_cast<std::size_t>(i)] == 4) unit.sections.CurSec = static_cast<std::uint8_t>(i);
        ASSERT_EQ(mnuDel_Click(unit, prompt), EditResult::Done);
        AddSections(unit, prompt, {"a10"});
    };
    Model never = m, ran = m;
    edit(never, false);
    edit(ran, true);
    // The run may have chosen a larger size, and the heater that ran keeps
    // its values; the cooler added, the last element, is new in both.
    NeverRun expected = NeverRunOf(never, prompt), shown = NeverRunOf(ran, prompt);
    for (NeverRun* n : {&expected, &shown}) {
        n->designation.erase(0, n->designation.find('/'));
        n->elements.erase(n->elements.begin(), n->elements.end() - 1);
    }
    EXPECT_EQ(shown, expected);
}

// "Удалить все секции" leaves one fan section: its own free area is the
// unit's least, so both velocity boxes show its flow through that area, as
// the same one section shows them when the family loads it. Before the
// delete the unit is the start-up unit and a two-tier one.
TEST_F(FreshUnitState, DeletingEverySectionShowsTheVelocitiesOfTheFanLeft)
{
    const struct {
        const char* name;
        Model (*unit)(Prompt&, Model&);
    } cases[] = {
        {"start-up unit", [](Prompt& prompt, Model& loaded) {
             EXPECT_EQ(mnuU_Click(loaded, prompt, 0), LoadResult::Ok);
             return loaded;
         }},
        {"two-tier unit", [](Prompt&, Model&) { return test::TwoTierUnit("6000", "300"); }},
        // A section spanning both tiers first (code 42), whose free area
        // counts in no stream, and a fan on each tier.
        {"two-tier section first", [](Prompt& prompt, Model& loaded) {
             EXPECT_EQ(mnuU_Click(loaded, prompt, 0), LoadResult::Ok);
             Model unit = loaded;
             SectionList& s = unit.sections;
             s.NSec = 3;
             s.SecType[1] = 42, s.SecTier[1] = 2;
             s.SecType[2] = section::kFan, s.SecTier[2] = 0;
             s.SecType[3] = section::kFan, s.SecTier[3] = 1;
             ElmtNamCalc(unit);
             chkRecup(unit);
             ReLayout(unit);
             return unit;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model unit = c.unit(prompt, m);
        EnterAirFlow(unit, 0, "6000");
        prompt.answers = {PromptAnswer::Yes};
        mnuDelAll_Click(unit, prompt);
        ASSERT_EQ(unit.sections.NSec, 1);
        const MainWindowState& w = unit.view.main;
        EXPECT_GT(Val(w.Text6[0].Text), 0) << w.Text6[0].Text;
        EXPECT_EQ(w.Text1[0].Text, w.Text6[0].Text) << "the coil-section velocity of a unit of one fan section";
    }
}

} // namespace
} // namespace qo
