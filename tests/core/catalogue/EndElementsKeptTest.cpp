// The end elements the user ticks stay with the unit when sections are
// added in the catalogue window, in the same visit or a later one, and the
// wizard's accessories become the new unit's end elements; only an end
// element that the new first or last section of a tier cannot take goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/EndElementRules.h"
#include "catalogue/NewUnitWizard.h"
#include "catalogue/SectionAdding.h"
#include "core/shell/LoaderFixture.h"
#include "unit/Drawing.h"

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
