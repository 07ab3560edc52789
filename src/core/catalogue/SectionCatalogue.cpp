/*
 * Runs the catalogue window's controls against the model and the catalogue state. Activation
 * builds the trees and settles two-level mode. A click records the last clicked node. A double
 * click toggles that node's mark, keeps the exclusive tag groups down to one mark and, in the
 * two-tier tree, settles two-level mode again. TwoLevelMode is the shared step: it derives TwoTier
 * and sizes the tab count to match.
 */
#include "catalogue/SectionCatalogue.h"

#include "catalogue/CatalogueBuild.h"

#include <initializer_list>
#include <string>

namespace qo {
namespace {

bool TagIn(const std::string& tag, std::initializer_list<const char*> tags)
{
    for (const char* t : tags)
        if (tag == t) return true;
    return false;
}

} // namespace

void ActivateCatalogue(Model& m, SectionCatalogue& s)
{
    BuildCatalogueTrees(m, s.trees);
    TwoLevelMode(m, s);
    if (m.sections.PosResFan != 0 && s.tabCount > 1) s.tabCount = 1;
}

void TwoLevelMode(Model& m, SectionCatalogue& s)
{
    // Returns at once while a call is already setting the mode.
    if (s.twoLevelBusy) return;
    m.sections.TwoTier = 0;
    s.twoLevelBusy = true;
    // Two-level mode holds if any of three sources says so: the box, a marked node of the two-tier
    // tree from node 2 on, or a unit section with a nonzero tier. Each loop stops at the first
    // hit.
    bool two = m.view.add.Check1 == 1;
    const CatalogueTree& both = s.trees[CatalogueTreeId::Both];
    for (int k = 2; k <= both.Count() && !two; ++k) two = both.Marked(k);
    for (int i = 1; i <= m.sections.NSec && !two; ++i) two = m.sections.SecTier[i] != 0;
    m.sections.TwoTier = two ? 1 : 0;
    // Writes the result back to the box, so unticking it has no effect while a two-tier mark or an
    // upper-tier section remains.
    m.view.add.Check1 = m.sections.TwoTier;
    if (m.sections.TwoTier == 1) {
        if (s.tabCount < 2) s.tabCount = 2;
    } else {
        if (s.tabCount > 1) s.tabCount = 1;
        m.view.main.Combo5.Enabled = true;
    }
    s.twoLevelBusy = false;
}

void ClickTwoLevelBox(Model& m, SectionCatalogue& s, std::uint8_t value)
{
    m.view.add.Check1 = value;
    TwoLevelMode(m, s);
}

void MarkCatalogueNode(Model& m, SectionCatalogue& s, CatalogueTreeId tree)
{
    CatalogueTree& t = s.trees[tree];
    const int n = t.lastClicked;
    // Only section nodes toggle, but any node in range still runs the exclusion below.
    if (t.IsSectionNode(n)) t.SetMark(n, !t.Marked(n));
    if (n >= 1 && n <= t.Count()) {
        const std::string& tag = t.Node(n).tag;
        // In the two-tier tree, a node tagged 15, 16 or 17 clears every other mark from node 2 on.
        // In the other trees, nodes tagged 1 or 6 clear only each other.
        if (tree == CatalogueTreeId::Both) {
            if (TagIn(tag, {"15", "16", "17"}))
                for (int k = 2; k <= t.Count(); ++k)
                    if (k != n) t.SetMark(k, false);
        } else if (TagIn(tag, {"1", "6"})) {
            for (int k = 2; k <= t.Count(); ++k)
                if (k != n && TagIn(t.Node(k).tag, {"1", "6"})) t.SetMark(k, false);
        }
    }
    if (tree == CatalogueTreeId::Both) TwoLevelMode(m, s);
}

int ClickCatalogueNode(SectionCatalogue& s, CatalogueTreeId tree, int index)
{
    CatalogueTree& t = s.trees[tree];
    t.lastClicked = index;
    return t.IsSectionNode(index) ? t.Code(index) : 0;
}

} // namespace qo
