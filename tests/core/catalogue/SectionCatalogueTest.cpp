/*
 * Tests the section catalogue's marking rules against a sectional model of size 12. The fixture
 * fills the model with one section and a six-row section table, then activates the catalogue. Its
 * DoubleClick helper clicks a node and then marks, in that order, which is how the tests act as a
 * user would. The tests check that fan-bearing sections exclude each other, that group and root
 * nodes take no mark, and how a two-tier choice adds the upper-tier tab. They also check that
 * reactivation clears marks and how a reserve fan with dampers limits the tabs.
 */
#include <gtest/gtest.h>

#include "FakeSections.h"
#include "catalogue/SectionCatalogue.h"

namespace qo {
namespace {

// The model and catalogue are shared by every test; SetUp runs before each, so each test starts
// from one section of code 3 and no marks.
struct CatalogueFixture : ::testing::Test {
    Model m;
    SectionCatalogue s;

    void SetUp() override
    {
        SetFamily(m, UnitFamily::Sectional);
        m.unit.SizeNo = 12;
        m.sections.NSec = 1;
        m.sections.SecType[1] = 3;
        // The tests find nodes by keys "a" plus the code in the fourth column, such as a13 for
        // code 13 and a42 for code 42.
        m.catalogue.RsSec = test::SectionTable({
            {12, "A1", "Фильтр-нагреватель-вентилятор", 1, 1},
            {12, "V1", "Вентилятор", 13, 6},
            {12, "N1", "Нагреватель", 12, 5},
            {12, "C1", "Охладитель", 10, 4},
            {12, "R1", "Рекуператор", 42, 15},
            {12, "S2", "Смешение", 45, 16},
        });
        // Activation comes last because it builds the trees from the model just filled; tests that
        // change sections afterwards call it again.
        ActivateCatalogue(m, s);
    }

    int Node(CatalogueTreeId tree, const char* key) { return s.trees[tree].Find(key); }
    // MarkCatalogueNode acts on the node the click left current, so it must follow
    // ClickCatalogueNode.
    void DoubleClick(CatalogueTreeId tree, const char* key)
    {
        ClickCatalogueNode(s, tree, Node(tree, key));
        MarkCatalogueNode(m, s, tree);
    }
};

// a13 unmarks a1 (both carry a fan), while a12 and a10 sit beside a13; a second double click on
// a13 toggles it off.
TEST_F(CatalogueFixture, FanGroupsAreExclusiveOthersAreNot)
{
    const auto L = CatalogueTreeId::Lower;
    DoubleClick(L, "a1");
    DoubleClick(L, "a13");
    DoubleClick(L, "a12");
    EXPECT_FALSE(s.trees[L].Marked(Node(L, "a1")));
    EXPECT_TRUE(s.trees[L].Marked(Node(L, "a13")));
    EXPECT_TRUE(s.trees[L].Marked(Node(L, "a12")));
    DoubleClick(L, "a10");
    EXPECT_TRUE(s.trees[L].Marked(Node(L, "a12")));
    EXPECT_TRUE(s.trees[L].Marked(Node(L, "a10")));
    DoubleClick(L, "a13");
    EXPECT_FALSE(s.trees[L].Marked(Node(L, "a13")));
}

TEST_F(CatalogueFixture, GroupAndRootNodesTakeNoMark)
{
    const auto U = CatalogueTreeId::Upper;
    // A click on a group node ("b6") or the root (1) returns 0, and the marks that follow leave
    // every node clear; a leaf returns its section code.
    EXPECT_EQ(ClickCatalogueNode(s, U, Node(U, "b6")), 0);
    MarkCatalogueNode(m, s, U);
    EXPECT_EQ(ClickCatalogueNode(s, U, 1), 0);
    MarkCatalogueNode(m, s, U);
    for (int k = 1; k <= s.trees[U].Count(); ++k) EXPECT_FALSE(s.trees[U].Marked(k));
    EXPECT_EQ(ClickCatalogueNode(s, U, Node(U, "a13")), 13);
}

TEST_F(CatalogueFixture, TwoTierTreeMarksOneAndEntersTwoLevelMode)
{
    const auto B = CatalogueTreeId::Both;
    // Before any choice the catalogue shows one tab and the model is single-tier.
    EXPECT_EQ(s.tabCount, 1);
    EXPECT_EQ(m.sections.TwoTier, 0);
    DoubleClick(B, "a42");
    // Only one node of this tree stays marked: a45 replaces a42, ticks the two-level box, sets
    // TwoTier and adds the second tab.
    DoubleClick(B, "a45");
    EXPECT_FALSE(s.trees[B].Marked(Node(B, "a42")));
    EXPECT_TRUE(s.trees[B].Marked(Node(B, "a45")));
    EXPECT_EQ(m.view.add.Check1, 1);
    EXPECT_EQ(m.sections.TwoTier, 1);
    EXPECT_EQ(s.tabCount, 2);
    // Unmarking leaves the box ticked and the tab in place.
    DoubleClick(B, "a45");
    EXPECT_EQ(m.view.add.Check1, 1);
    EXPECT_EQ(s.tabCount, 2);
}

TEST_F(CatalogueFixture, TwoLevelBoxTicksAgainWhileAnUpperSectionExists)
{
    // Ticking adds the upper tab; unticking removes it, clears TwoTier and re-enables Combo5.
    ClickTwoLevelBox(m, s, 1);
    EXPECT_EQ(s.tabCount, 2);
    m.view.main.Combo5.Enabled = false;
    ClickTwoLevelBox(m, s, 0);
    EXPECT_EQ(s.tabCount, 1);
    EXPECT_EQ(m.sections.TwoTier, 0);
    EXPECT_TRUE(m.view.main.Combo5.Enabled);

    // With a section on tier 1, unticking is refused: the box is ticked again and both tabs stay.
    m.sections.NSec = 2;
    m.sections.SecType[2] = 13;
    m.sections.SecTier[2] = 1;
    ClickTwoLevelBox(m, s, 0);
    EXPECT_EQ(m.view.add.Check1, 1);
    EXPECT_EQ(s.tabCount, 2);
}

TEST_F(CatalogueFixture, ActivationRebuildsMarks)
{
    const auto L = CatalogueTreeId::Lower;
    DoubleClick(L, "a12");
    // Reactivation clears the marks and sets lastClicked back to 1.
    ActivateCatalogue(m, s);
    EXPECT_FALSE(s.trees[L].Marked(Node(L, "a12")));
    EXPECT_EQ(s.trees[L].lastClicked, 1);
}

TEST_F(CatalogueFixture, ReserveFanWithDamperKeepsOnlyTheLowerTab)
{
    // Codes 46, 13, 13 and 47 on tiers 2, 0, 1 and 2, with PosRec and PosResFan both 4. Activation
    // leaves one node in the Both tree and keeps TwoTier at 1, but shows only the lower tab.
    m.sections.NSec = 4;
    const int codes[] = {46, 13, 13, 47};
    const int tiers[] = {2, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        m.sections.SecType[i + 1] = static_cast<std::uint8_t>(codes[i]);
        m.sections.SecTier[i + 1] = static_cast<std::uint8_t>(tiers[i]);
    }
    m.sections.PosRec = 4;
    m.sections.PosResFan = 4;
    ActivateCatalogue(m, s);
    EXPECT_EQ(s.trees[CatalogueTreeId::Both].Count(), 1);
    EXPECT_EQ(m.sections.TwoTier, 1);
    EXPECT_EQ(s.tabCount, 1);
}

} // namespace
} // namespace qo
