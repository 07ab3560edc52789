// The end elements the user ticks stay with the unit when sections are
// added in the catalogue window, in the same visit or a later one, deleted,
// moved, or when the upper tier's service side changes; the wizard's
// accessories become the new unit's end elements. Only an end element that
// the new first or last section of a tier cannot take goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "unit/EndElementRules.h"
#include "catalogue/NewUnitWizard.h"
#include "catalogue/SectionAdding.h"
#include "core/shell/LoaderFixture.h"
#include "inputs/MainInputs.h"
#include "unit/Drawing.h"
#include "channel/StartingUnit.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

// End-element boxes: damper and flexible insert of the left end, then of the right end.
constexpr int kLeftDamper = 0, kLeftInsert = 1, kRightDamper = 2, kRightInsert = 3;

struct Tick {
    int box, tier;
};

struct Marked {
    CatalogueTreeId tree;
    int code;
};

class EndElementsKept : public test::LoaderTest {
protected:
    struct : CatalogueHost {
        void languageSwitch() override {}
        void formResize() override {}
    } host;

    void Load(int family)
    {
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        Drawing(m);
    }

    // One visit of the catalogue window: the boxes ticked on their tier's
    // tab, the sections marked, then "Да".
    void Visit(const std::vector<Tick>& ticks, const std::vector<Marked>& marks)
    {
        SectionCatalogue s;
        ActivateCatalogue(m, s);
        SelectTierTab(m, 1);
        bool twoLevel = false;
        for (const Marked& mk : marks) twoLevel = twoLevel || mk.tree != CatalogueTreeId::Lower;
        for (const Tick& t : ticks) twoLevel = twoLevel || t.tier == 1;
        if (twoLevel) ClickTwoLevelBox(m, s, 1);
        for (const Marked& mk : marks) {
            const int node = s.trees[mk.tree].Find("a" + std::to_string(mk.code));
            ASSERT_NE(node, 0) << "code " << mk.code << " not offered";
            ClickCatalogueNode(s, mk.tree, node);
            MarkCatalogueNode(m, s, mk.tree);
        }
        for (const Tick& t : ticks) {
            SelectTierTab(m, t.tier + 1);
            ClickEndElementBox(m, t.box, 1);
        }
        SelectTierTab(m, 1);
        AddMarkedSections(m, prompt, s, host);
    }

    std::vector<int> Codes() const
    {
        std::vector<int> c;
        for (int i = 1; i <= m.sections.NSec; ++i) c.push_back(m.sections.SecType[i]);
        return c;
    }
    // The end-element codes of a tier's slots 0..3.
    std::vector<int> EndCodes(int tier) const
    {
        std::vector<int> c;
        for (int k = 0; k < 4; ++k) c.push_back(m.sections.EndCode[k][tier]);
        return c;
    }
    std::vector<int> Options(int tier) const
    {
        std::vector<int> o;
        for (int k = 0; k < 8; ++k) o.push_back(m.sections.EndOpt[k][tier]);
        return o;
    }
    // Selects the first section of code `code` on the drawing.
    void Select(int code)
    {
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == code) {
                m.sections.CurSec = static_cast<std::uint8_t>(i);
                return;
            }
        FAIL() << "no section of code " << code;
    }
};

struct AddCase {
    const char* name;
    int family;
    bool laterVisit; // the boxes ticked in a visit before the one that adds
    std::vector<Tick> ticks;
    std::vector<Marked> marks;
    std::vector<int> codes;    // the unit afterwards
    std::vector<int> lowerOptions;
    std::vector<int> lowerEnds; // end-element codes of slots 0..3, lower tier
};

TEST_F(EndElementsKept, AddingSectionsKeepsTheTickedEndElements)
{
    constexpr auto L = CatalogueTreeId::Lower;
    const AddCase kCases[] = {
        // Fan, then silencer: an end panel with insert at both ends.
        {"sectional, ticked with the section", 0, false, {{kLeftInsert, 0}, {kRightInsert, 0}}, {{L, 15}},
         {13, 15}, {0, 1, 0, 1, 0, 0, 0, 0}, {19, 0, 0, 19}},
        {"sectional, ticked before", 0, true, {{kLeftInsert, 0}, {kRightInsert, 0}}, {{L, 15}},
         {13, 15}, {0, 1, 0, 1, 0, 0, 0, 0}, {19, 0, 0, 19}},
        // The silencer at the end takes no damper: the damper goes, the insert stays.
        {"sectional, a damper the new end cannot take", 0, true, {{kRightDamper, 0}, {kRightInsert, 0}}, {{L, 15}},
         {13, 15}, {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 19}},
        {"compact, ticked with the section", 8, false,
         {{kLeftDamper, 0}, {kLeftInsert, 0}, {kRightDamper, 0}, {kRightInsert, 0}}, {{L, 3}},
         {13, 3}, {1, 1, 1, 1, 0, 0, 0, 0}, {19, 20, 20, 19}},
        {"compact, ticked before", 8, true, {{kLeftDamper, 0}, {kRightInsert, 0}}, {{L, 3}},
         {13, 3}, {1, 0, 0, 1, 0, 0, 0, 0}, {0, 20, 0, 19}},
    };
    for (const AddCase& c : kCases) {
        SCOPED_TRACE(c.name);
        m = Model{};
        SetUp();
        Load(c.family);
        if (c.laterVisit) {
            Visit(c.ticks, {});
            Visit({}, c.marks);
        } else {
            Visit(c.ticks, c.marks);
        }
        EXPECT_EQ(Codes(), c.codes);
        EXPECT_EQ(Options(0), c.lowerOptions);
        EXPECT_EQ(EndCodes(0), c.lowerEnds);
        EXPECT_GT(m.sections.Tables.MSFlexGrid2.Rows(), 1); // the end-element table lists them
    }
}

TEST_F(EndElementsKept, AnUpperTierKeepsTheLowerTiersEndElements)
{
    Load(0);
    Visit({{kLeftInsert, 0}, {kRightInsert, 0}}, {});
    const std::vector<int> before = EndCodes(0);
    ASSERT_EQ(before, (std::vector<int>{19, 0, 16, 0}));
    Visit({}, {{CatalogueTreeId::Upper, 13}});
    EXPECT_EQ(m.sections.TwoTier, 1);
    EXPECT_EQ(Codes(), (std::vector<int>{13, 13}));
    EXPECT_EQ(Options(0), (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(EndCodes(0), before);
}

TEST_F(EndElementsKept, ATierWithoutSectionsKeepsNoEndElements)
{
    // Upper-tier boxes ticked in two-level mode, but only a lower section added.
    Load(0);
    Visit({{kLeftInsert, 1}, {kRightInsert, 0}}, {{CatalogueTreeId::Lower, 15}});
    EXPECT_EQ(Options(1), (std::vector<int>(8, 0)));
    EXPECT_EQ(m.sections.EndOpt[kRightInsert][0], 1);
}

// An edit of the main window on the selected section, or on the unit.
using Edit = std::function<void(Model&, Prompt&)>;

struct EditCase {
    const char* name;
    int family;
    std::vector<Tick> ticks;
    std::vector<Marked> marks;
    int selected; // code of the section selected before the edit
    Edit edit;
    std::vector<int> codes; // the unit afterwards
    std::vector<int> lowerOptions;
    std::vector<int> upperOptions;
};

TEST_F(EndElementsKept, EditsKeepTheEndElementsTheUnitStillTakes)
{
    constexpr auto L = CatalogueTreeId::Lower;
    constexpr auto U = CatalogueTreeId::Upper;
    const Edit del = [](Model& mm, Prompt& p) { EXPECT_EQ(mnuDel_Click(mm, p), EditResult::Done); };
    const Edit left = [](Model& mm, Prompt&) { EXPECT_EQ(mnuMoveL_Click(mm), EditResult::Done); };
    const Edit right = [](Model& mm, Prompt&) { EXPECT_EQ(mnuMoveR_Click(mm), EditResult::Done); };
    const Edit upperSide = [](Model& mm, Prompt&) { SelectUpperServiceSide(mm, 1); };
    const Edit clear = [](Model& mm, Prompt& p) { mnuDelAll_Click(mm, p); };
    const std::vector<Tick> inserts{{kLeftInsert, 0}, {kRightInsert, 0}};
    const std::vector<Tick> all{{kLeftDamper, 0}, {kLeftInsert, 0}, {kRightDamper, 0}, {kRightInsert, 0}};
    const std::vector<Tick> bothTiers{{kLeftInsert, 0}, {kRightInsert, 0}, {kLeftInsert, 1}, {kRightInsert, 1}};
    const std::vector<int> none(8, 0), lowerInserts{0, 1, 0, 1, 0, 0, 0, 0};
    const EditCase kCases[] = {
        {"sectional, delete", 0, inserts, {{L, 15}}, 15, del, {13}, lowerInserts, none},
        {"sectional, move right", 0, inserts, {{L, 15}}, 13, right, {15, 13}, lowerInserts, none},
        {"sectional, move left", 0, inserts, {{L, 15}}, 15, left, {15, 13}, lowerInserts, none},
        {"compact, delete", 8, all, {{L, 3}}, 3, del, {13}, {1, 1, 1, 1, 0, 0, 0, 0}, none},
        {"two-tier, delete on the lower tier", 0, bothTiers, {{L, 15}, {U, 13}}, 15, del, {13, 13}, lowerInserts,
         lowerInserts},
        {"two-tier, the upper tier's service side", 0, bothTiers, {{U, 13}}, 13, upperSide, {13, 13}, lowerInserts,
         lowerInserts},
        // A cleared list is a single fan section without end elements.
        {"two-tier, delete all", 0, bothTiers, {{U, 13}}, 13, clear, {13}, none, none},
    };
    for (const EditCase& c : kCases) {
        SCOPED_TRACE(c.name);
        m = Model{};
        SetUp();
        Load(c.family);
        Visit(c.ticks, c.marks);
        prompt.answers = {PromptAnswer::Yes};
        Select(c.selected);
        c.edit(m, prompt);
        EXPECT_EQ(Codes(), c.codes);
        EXPECT_EQ(Options(0), c.lowerOptions);
        EXPECT_EQ(Options(1), c.upperOptions);
        // The drawn end elements are those of the options kept.
        const std::vector<int> drawn = EndCodes(0);
        Drawing(m);
        EXPECT_EQ(EndCodes(0), drawn);
    }
}

TEST_F(EndElementsKept, AMoveDropsTheDampersTheNewEndsCannotTake)
{
    Load(0);
    Visit({}, {{CatalogueTreeId::Lower, 3}});
    Select(3);
    ASSERT_EQ(mnuMoveL_Click(m), EditResult::Done);
    ASSERT_EQ(Codes(), (std::vector<int>{3, 13}));
    Visit({{kLeftDamper, 0}, {kLeftInsert, 0}, {kRightDamper, 0}, {kRightInsert, 0}}, {});
    ASSERT_EQ(Options(0), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
    const std::vector<int> withDampers = EndCodes(0);
    // The fan first and the filter last take no damper at those ends.
    ASSERT_EQ(mnuMoveR_Click(m), EditResult::Done);
    EXPECT_EQ(Codes(), (std::vector<int>{13, 3}));
    EXPECT_EQ(Options(0), (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_NE(EndCodes(0), withDampers);
    const std::vector<int> drawn = EndCodes(0);
    Drawing(m);
    EXPECT_EQ(EndCodes(0), drawn);
}

TEST_F(EndElementsKept, AFamilySwitchMakesAUnitWithoutThePreviousEndElements)
{
    for (int family : {0, 1, 2, 3, 4, 6, 7, 8}) {
        for (int previous : {0, 8}) {
            SCOPED_TRACE("family " + std::to_string(previous) + " to " + std::to_string(family));
            m = Model{};
            SetUp();
            Load(previous);
            Visit({{kLeftInsert, 0}, {kRightInsert, 0}, {kLeftInsert, 1}, {kRightInsert, 1}},
                  {{CatalogueTreeId::Upper, 13}});
            ASSERT_NE(Options(0), std::vector<int>(8, 0));
            ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
            Drawing(m);
            EXPECT_EQ(Options(0), std::vector<int>(8, 0));
            EXPECT_EQ(Options(1), std::vector<int>(8, 0));
        }
    }
}

struct WizardCase {
    const char* name;
    WizardChoices choices;
    WizardAccessories accessories;
    std::vector<int> codes;
    std::vector<int> options;   // lower tier, boxes 0..3
    std::vector<int> endCodes;  // lower tier, slots 0..3
};

TEST_F(EndElementsKept, TheWizardsAccessoriesBecomeTheNewUnitsEndElements)
{
    const WizardCase kCases[] = {
        // A damper and an insert before the filter, an end panel with insert after the silencer.
        {"filter first", {.filter = true, .heater = true, .cooler = true, .silencer = true}, {true, true, true},
         {3, 12, 10, 13, 15}, {1, 1, 0, 1}, {20, 16, 0, 19}},
        // The heater at the start takes no damper: only the inserts stay.
        {"heater first", {.heater = true}, {true, true, true}, {12, 13}, {0, 1, 0, 1}, {19, 0, 16, 0}},
        // Nothing ticked: the previous unit's end elements do not pass to the new one.
        {"nothing ticked", {.filter = true}, {}, {3, 13}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const WizardCase& c : kCases) {
        SCOPED_TRACE(c.name);
        m = Model{};
        SetUp();
        Load(0);
        Visit({{kLeftInsert, 0}, {kRightDamper, 0}, {kRightInsert, 0}}, {}); // the previous unit's
        WizardInputs in;
        in.flow = "10000";
        in.pressure = "300";
        in.choices = c.choices;
        in.accessories = c.accessories;
        prompt.answers = {PromptAnswer::No}; // separate sections
        ApplyNewUnit(m, prompt, in);
        Drawing(m); // the main window's New redraws the unit after the wizard
        EXPECT_EQ(Codes(), c.codes);
        const std::vector<int> lower = Options(0);
        EXPECT_EQ(std::vector<int>(lower.begin(), lower.begin() + 4), c.options);
        EXPECT_EQ(EndCodes(0), c.endCodes);
        EXPECT_EQ(Options(1), std::vector<int>(8, 0));
    }
}

} // namespace
} // namespace qo
