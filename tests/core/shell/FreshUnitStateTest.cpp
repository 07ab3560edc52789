// A unit that replaces the unit shown (the family menu, a new unit) shows its
// own state: the tiers it has, and no calculation before its first run.
#include <gtest/gtest.h>

#include "catalogue/SectionAdding.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "unit/Drawing.h"
#include "unit/ElementValues.h"
#include "unit/PositionRoles.h"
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
        ASSERT_EQ(m.run.CalcOk, 1);
        m.unit.LangEng = static_cast<std::uint8_t>(language);
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        EXPECT_EQ(m.view.main.Label4, status[language]);
        EXPECT_EQ(m.view.main.Label4Color, QbColor::LightRed);
        EXPECT_EQ(m.run.CalcOk, 0);
    }
}

struct QuietHost : CatalogueHost {
    void languageSwitch() override {}
    void formResize() override {}
};

// F7 with a bag filter (F4) and a water cooler (C1) marked on the lower tier.
void AddFilterAndCooler(Model& m, Prompt& prompt)
{
    SectionCatalogue s;
    for (auto& t : s.trees.tree) t.Add(0, "QO", "root");
    CatalogueTree& t = s.trees[CatalogueTreeId::Lower];
    const int filters = t.Add(1, "b2", "Фильтры");
    const int coolers = t.Add(1, "b4", "Охлаждение");
    const int filter = t.Add(filters, "a4", "F4 Фильтр карманный");
    const int cooler = t.Add(coolers, "a10", "C1 Охладитель водяной");
    t.ResetMarks();
    t.SetMark(filter, true);
    t.SetMark(cooler, true);
    QuietHost host;
    AddMarkedSections(m, prompt, s, host);
}

// What a unit shows of its elements before its first run: the designation,
// every element's values and the rows on the cooler's page.
struct NeverRun {
    std::string designation;
    std::vector<ElementValues> elements;
    std::string coolerRows;
    bool operator==(const NeverRun&) const = default;
};

void PrintTo(const NeverRun& n, std::ostream* os)
{
    *os << n.designation << ", cooler rows " << n.coolerRows << ", element rows";
    for (const ElementValues& e : n.elements) *os << " " << int{e.Rows};
}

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

void RunSectionalUnit(Model& m, Prompt& prompt)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk, 1);
}

void RunCompactUnit(Model& m, Prompt& prompt)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
    test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {10, 0, 3}, {13, 0, 4}, {3, 1, 0}, {13, 1, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    m.sections.Tables.MSFlexGrid3Row[0] = 1;
    ASSERT_EQ(PickVariant(m, prompt, 0), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk, 1);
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
             LoadSectionalFamily(m, prompt);
             test::ApplyWizardUnit(m, prompt, "10000", "300");
             Drawing(m); // as the New command ends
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

} // namespace
} // namespace qo
