/*
 * Tests BuildCatalogueTrees, which fills the lower, upper and two-tier catalogue trees from the
 * model's section recordset. Each fake row carries a size, a designation, a local name, a code, a
 * group and an English name. The tests look nodes up by key, "a" plus the code for a section and
 * "b" plus the group for a group node. They then check the node's text (designation, a space, then
 * the name), its tag (the group), its parent, and which trees hold each code.
 */
#include <gtest/gtest.h>

#include "FakeSections.h"
#include "catalogue/CatalogueBuild.h"

namespace qo {
namespace {

using test::SectionRow;
using test::SectionTable;

// F1x repeats code 3 to show that only the first row of a code makes a node. F7 is of size 7 and
// must not be read for a size-12 unit. Codes 16 and 20 (groups 8 and 10) belong to no tree.
std::vector<SectionRow> SizeTwelveRows()
{
    return {
        {12, "F1", "Фильтр EU3", 3, 2, "Filter EU3"},
        {12, "V1", "Вентилятор", 13, 6, "Fan"},
        {12, "V2", "Вентилятор верт.", 14, 6, "Fan vert."},
        {12, "N1", "Нагреватель", 12, 5, "Heater"},
        {12, "P1", "Панель", 16, 8, "Panel"},
        {12, "K1", "Клапан", 20, 10, "Damper"},
        {12, "R1", "Рекуператор", 42, 15, "Recuperator"},
        {12, "U1", "Увлажнитель", 62, 18, "Humidifier"},
        {12, "F1x", "Фильтр (повтор)", 3, 2, "Filter again"},
        {7, "F7", "Фильтр другого размера", 7, 2, "Other size"},
    };
}

// Slot 1 holds fan code 13 on the default tier 0, so that code is expected only in the upper tree.
Model SectionalUnit()
{
    Model m;
    SetFamily(m, UnitFamily::Sectional);
    m.unit.SizeNo = 12;
    m.sections.NSec = 1;
    m.sections.SecType[1] = 13;
    m.catalogue.RsSec = SectionTable(SizeTwelveRows());
    return m;
}

TEST(CatalogueBuild, BuildsRootGroupAndSectionNodes)
{
    const Model m = SectionalUnit();
    CatalogueTrees t;
    BuildCatalogueTrees(m, t);

    const CatalogueTree& lower = t[CatalogueTreeId::Lower];
    EXPECT_EQ(lower.Node(1).key, "QO");
    EXPECT_EQ(lower.Node(1).text, "Все доступные секции");
    ASSERT_NE(lower.Find("b2"), 0);
    EXPECT_EQ(lower.Node(lower.Find("b2")).text, "Фильтрование");
    const int filter = lower.Find("a3");
    ASSERT_NE(filter, 0);
    EXPECT_EQ(lower.Node(filter).text, "F1 Фильтр EU3");
    EXPECT_EQ(lower.Node(filter).tag, "2");
    EXPECT_EQ(lower.Node(filter).parent, lower.Find("b2"));
    EXPECT_TRUE(lower.IsSectionNode(filter));
    EXPECT_EQ(lower.Code(filter), 3);
    // After building, the lower tree's last clicked node is the root, index 1.
    EXPECT_EQ(lower.lastClicked, 1);

    // The fan already on the lower tier is offered only in the upper tree.
    EXPECT_EQ(lower.Find("a13"), 0);
    EXPECT_NE(t[CatalogueTreeId::Upper].Find("a13"), 0);
    // Panels and accessories in no tree; the other size is not read.
    for (const CatalogueTree& tree : t.tree) {
        EXPECT_EQ(tree.Find("a16"), 0);
        EXPECT_EQ(tree.Find("a20"), 0);
        EXPECT_EQ(tree.Find("a7"), 0);
    }
    // Humidifier on the lower tree only; heat recovery in the two-tier tree only.
    EXPECT_NE(lower.Find("a62"), 0);
    EXPECT_EQ(t[CatalogueTreeId::Upper].Find("a62"), 0);
    EXPECT_NE(t[CatalogueTreeId::Both].Find("a42"), 0);
    EXPECT_EQ(lower.Find("a42"), 0);
    EXPECT_EQ(t[CatalogueTreeId::Both].Node(1).text, "Двухэтажные секции");
    EXPECT_EQ(t[CatalogueTreeId::Upper].Node(1).text, "Все доступные верхние секции");
}

TEST(CatalogueBuild, FirstRowOfACodeMakesTheNode)
{
    const Model m = SectionalUnit();
    CatalogueTrees t;
    BuildCatalogueTrees(m, t);
    const CatalogueTree& lower = t[CatalogueTreeId::Lower];
    EXPECT_EQ(lower.Node(lower.Find("a3")).text, "F1 Фильтр EU3");
    int filters = 0;
    // Nodes are indexed from 1 to Count; counting keys proves the repeated code 3 and the shared
    // group 2 produce one node each.
    for (int i = 1; i <= lower.Count(); ++i) filters += lower.Node(i).key == "a3";
    EXPECT_EQ(filters, 1);
    int groups = 0;
    for (int i = 1; i <= lower.Count(); ++i) groups += lower.Node(i).key == "b2";
    EXPECT_EQ(groups, 1);
}

TEST(CatalogueBuild, EnglishUsesEnglishNameAndCaptions)
{
    Model m = SectionalUnit();
    m.unit.LangEng = 1;
    CatalogueTrees t;
    BuildCatalogueTrees(m, t);
    const CatalogueTree& lower = t[CatalogueTreeId::Lower];
    EXPECT_EQ(lower.Node(1).text, "Available sections");
    EXPECT_EQ(lower.Node(lower.Find("b2")).text, "Filter");
    EXPECT_EQ(lower.Node(lower.Find("a3")).text, "F1 Filter EU3");
}

TEST(CatalogueBuild, CompactFamilyReadsAllSizesAndEditionDesignation)
{
    Model m;
    SetFamily(m, UnitFamily::Compact);
    m.unit.SizeNo = 12;
    m.view.settings.Combo2 = 4;
    m.unit.LangEng = 1;
    m.sections.NSec = 1;
    m.sections.SecType[1] = 13;
    // The true flag makes a table of the compact kind. Here rows of sizes 3 and 5 are read despite
    // SizeNo 12, while the size-0 row is not, as the missing a10 shows.
    m.catalogue.RsSec = SectionTable({{3, "F", "Фильтр", 3, 2, "Filter"},
                            {0, "X", "Не читается", 10, 4, "Not read"},
                            {5, "U", "Увлажнитель", 62, 18, "Humidifier"}},
                           true);
    CatalogueTrees t;
    BuildCatalogueTrees(m, t);
    const CatalogueTree& lower = t[CatalogueTreeId::Lower];
    EXPECT_EQ(lower.Node(1).key, "JXO");
    EXPECT_EQ(lower.Node(1).text, "All available sections");
    // Edition 4 in English prefixes the designation with "E4-".
    EXPECT_EQ(lower.Node(lower.Find("a3")).text, "E4-F Filter");
    EXPECT_EQ(lower.Node(lower.Find("b2")).text, "Filtering");
    EXPECT_EQ(lower.Find("a10"), 0);
    // The humidifier group has no caption here: it keeps the one before it.
    EXPECT_NE(t[CatalogueTreeId::Upper].Find("a62"), 0);
    EXPECT_EQ(lower.Node(lower.Find("b18")).text, "Filtering");
}

TEST(CatalogueBuild, WithoutRecordsetOnlyRoots)
{
    Model m;
    m.unit.SizeNo = 12;
    CatalogueTrees t;
    BuildCatalogueTrees(m, t);
    // With no recordset each tree holds only its root node.
    for (const CatalogueTree& tree : t.tree) EXPECT_EQ(tree.Count(), 1);
}

} // namespace
} // namespace qo
