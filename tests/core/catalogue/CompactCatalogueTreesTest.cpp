// The catalogue window's trees for the compact units, built from the sample
// catalogue after the compact family is loaded: the default unit (one fan
// section) leaves every other compact section on offer.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/CatalogueBuild.h"
#include "core/shell/LoaderFixture.h"

namespace qo {
namespace {

class CompactCatalogueTrees : public test::LoaderTest {
protected:
    // The compact family loaded in `edition` and language `langEng`, and its
    // trees built when it loaded: the load's result, which the test asserts
    // (an assertion here would end this helper only, and the test would go
    // on into trees never built).
    LoadResult Load(int edition, int langEng)
    {
        m.view.settings.Combo2 = edition;
        m.unit.LangEng = static_cast<std::uint8_t>(langEng);
        const LoadResult loaded = mnuU_Click(m, prompt, 8);
        if (loaded == LoadResult::Ok) BuildCatalogueTrees(m, trees);
        return loaded;
    }

    // The text of the section node of `code` under group node `group`, or "" when the tree lacks it there.
    std::string SectionText(CatalogueTreeId id, int group, int code) const
    {
        const CatalogueTree& t = trees[id];
        const int node = t.Find("a" + std::to_string(code));
        if (node == 0 || t.Node(node).parent != t.Find("b" + std::to_string(group))) return "";
        EXPECT_EQ(t.Node(node).tag, std::to_string(group));
        return t.Node(node).text;
    }

    CatalogueTrees trees;
};

TEST_F(CompactCatalogueTrees, OneTierTreesHoldTheGroupsOfTheCompactSections)
{
    ASSERT_EQ(Load(0, 0), LoadResult::Ok);
    const struct {
        int group, code;
    } kSections[] = {{1, 1},  {2, 3},  {2, 49}, {2, 50}, {2, 51}, {2, 52}, {2, 63}, {2, 64}, {4, 10}, {4, 11},
                     {5, 12}, {5, 48}, {6, 14}, {6, 57}, {7, 15}, {7, 41}, {9, 18}, {9, 53}, {12, 24}, {12, 60}};
    for (CatalogueTreeId id : {CatalogueTreeId::Lower, CatalogueTreeId::Upper}) {
        const CatalogueTree& t = trees[id];
        EXPECT_EQ(t.Node(1).key, "JXO");
        for (const auto& s : kSections)
            EXPECT_NE(SectionText(id, s.group, s.code), "") << "group " << s.group << " code " << s.code;
        // End elements, the roof and the heat-recovery sections are not offered on one tier.
        for (const char* key : {"b10", "b15", "a19", "a20", "a40", "a42"}) EXPECT_EQ(t.Find(key), 0) << key;
    }
    // The default fan section is on the lower tier: its code is offered for the upper tier only.
    EXPECT_EQ(trees[CatalogueTreeId::Lower].Find("a13"), 0);
    EXPECT_EQ(SectionText(CatalogueTreeId::Upper, 6, 13), "V1 Вентиляторная секция");
    EXPECT_EQ(SectionText(CatalogueTreeId::Lower, 5, 48), "E1 Электронагреватель");
}

TEST_F(CompactCatalogueTrees, TheTwoTierTreeHoldsTheHeatRecoverySections)
{
    ASSERT_EQ(Load(0, 0), LoadResult::Ok);
    const CatalogueTree& both = trees[CatalogueTreeId::Both];
    EXPECT_EQ(both.Node(both.Find("b15")).text, "Рекуператоры и регенераторы");
    for (int code : {42, 44, 54, 55}) EXPECT_NE(SectionText(CatalogueTreeId::Both, 15, code), "") << code;
    EXPECT_EQ(both.Count(), 6); // the root, one group and four sections
}

TEST_F(CompactCatalogueTrees, TextsFollowTheEditionAndTheLanguage)
{
    ASSERT_EQ(Load(3, 0), LoadResult::Ok);
    EXPECT_EQ(SectionText(CatalogueTreeId::Upper, 6, 13), "G1 Вентиляторная секция");
    ASSERT_EQ(Load(4, 1), LoadResult::Ok);
    EXPECT_EQ(SectionText(CatalogueTreeId::Upper, 6, 13), "L1 Fan section");
    EXPECT_EQ(trees[CatalogueTreeId::Lower].Node(trees[CatalogueTreeId::Lower].Find("b5")).text, "Heating");
    ASSERT_EQ(Load(5, 1), LoadResult::Ok);
    EXPECT_EQ(SectionText(CatalogueTreeId::Lower, 6, 57), "QY Plug fan");
}

} // namespace
} // namespace qo
