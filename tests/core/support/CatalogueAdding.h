#pragma once
// Sections added to a sectional unit as the user adds them: F7, the nodes
// marked in the catalogue window's trees, then "Да".
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/CatalogueBuild.h"
#include "catalogue/SectionAdding.h"
#include "catalogue/SectionCatalogue.h"
#include "core/support/QuietCatalogueHost.h"
#include "model/SectionCodes.h"
#include "unit/SectionEditing.h"

namespace qo::test {

// F7 with the given nodes marked, then "Да"; false when the window adds nothing.
inline bool AddFromCatalogue(Model& m, std::initializer_list<std::pair<CatalogueTreeId, std::string>> nodes)
{
    SectionCatalogue s;
    BuildCatalogueTrees(m, s.trees);
    for (auto& t : s.trees.tree) t.ResetMarks();
    for (const auto& [id, key] : nodes) {
        if (id != CatalogueTreeId::Lower) ClickTwoLevelBox(m, s, 1);
        s.trees[id].lastClicked = s.trees[id].Find(key);
        MarkCatalogueNode(m, s, id);
    }
    QuietCatalogueHost host;
    ScriptedPrompt prompt;
    return AddMarkedSections(m, prompt, s, host);
}

struct CatalogueEntry {
    CatalogueTreeId tree;
    std::string key, text;
};

// The section nodes of one of the family's catalogue trees, as the window offers them.
inline std::vector<CatalogueEntry> OfferedSections(const Model& m, CatalogueTreeId id)
{
    CatalogueTrees trees;
    BuildCatalogueTrees(m, trees);
    std::vector<CatalogueEntry> offered;
    for (int n = 1; n <= trees[id].Count(); ++n)
        if (trees[id].IsSectionNode(n)) offered.push_back({id, trees[id].Node(n).key, trees[id].Node(n).text});
    return offered;
}

// A family (the sectional and the compact units) and one tree of its catalogue window.
using FamilyTree = std::tuple<int, CatalogueTreeId>;

// The name of a walk's case over a family and a tree: "Family8TreeBoth".
inline std::string FamilyTreeName(const testing::TestParamInfo<FamilyTree>& info)
{
    static const char* const kTrees[] = {"Lower", "Both", "Upper"};
    return "Family" + std::to_string(std::get<0>(info.param)) + "Tree" + kTrees[static_cast<int>(std::get<1>(info.param))];
}

// The catalogue node of section code `code`.
inline std::string CatalogueKey(int code) { return "a" + std::to_string(code); }

// The node `key` of tree `tree` added as F7 and "Да" add it; false when the
// catalogue window adds nothing. A section of the upper tier gets the upper
// tier's fan with it; a section of both tiers gets a filter before it on
// each tier, and the supply fan, moved as the user moves it, behind it, so
// that the unit runs as far as its elements.
inline bool AddAsTheUserDoes(Model& m, CatalogueTreeId tree, const std::string& key)
{
    const std::string fan = CatalogueKey(section::kFan), filter = CatalogueKey(section::kFilterEU3);
    switch (tree) {
    case CatalogueTreeId::Lower: return AddFromCatalogue(m, {{tree, key}});
    case CatalogueTreeId::Upper: return key == fan ? AddFromCatalogue(m, {{tree, key}}) : AddFromCatalogue(m, {{tree, key}, {tree, fan}});
    case CatalogueTreeId::Both: break;
    }
    AddFromCatalogue(m, {{CatalogueTreeId::Lower, filter}, {CatalogueTreeId::Upper, filter}});
    if (!AddFromCatalogue(m, {{tree, key}, {CatalogueTreeId::Upper, fan}})) return false;
    for (int moves = 0; moves < m.sections.NSec; ++moves) {
        int supplyFan = 0, bothTiers = 0;
        for (int i = 1; i <= m.sections.NSec; ++i) {
            if (m.sections.SecType[i] == section::kFan && m.sections.SecTier[i] == 0) supplyFan = i;
            if (m.sections.SecTier[i] == 2) bothTiers = i;
        }
        if (supplyFan == 0 || bothTiers == 0 || m.sections.SecX1[supplyFan] > m.sections.SecX1[bothTiers]) break;
        m.sections.CurSec = static_cast<std::uint8_t>(supplyFan);
        mnuMoveR_Click(m);
    }
    return true;
}

// Section `code` of the catalogue window's lower tree added to the unit,
// its fan then moved behind it as the user moves it.
inline void PutBeforeTheFan(Model& m, int code)
{
    ASSERT_TRUE(AddFromCatalogue(m, {{CatalogueTreeId::Lower, CatalogueKey(code)}}));
    for (int i = 1; i < m.sections.NSec; ++i) {
        if (m.sections.SecType[i] != section::kFan) continue;
        m.sections.CurSec = static_cast<std::uint8_t>(i);
        mnuMoveR_Click(m);
        break;
    }
    ASSERT_EQ(m.sections.SecType[m.sections.NSec], section::kFan);
}

} // namespace qo::test
