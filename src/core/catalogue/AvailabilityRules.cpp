#include "catalogue/AvailabilityRules.h"

#include "catalogue/CatalogueGroups.h"

namespace qo {
namespace {

// Where the two families differ.
struct FamilyRules {
    CodeSet verticalOutletCodes; // not offered low in a two-tier unit
    CodeSet refusedBeside45;     // refused while a code-45 and a two-tier section exist
    bool outdoorRule;            // group 19 refused low while the outdoor box is clear
};

constexpr FamilyRules kSectionalRules{section::kVerticalOutletCodes, "43, 46, 56", false};
constexpr FamilyRules kCompactRules{"2, 5, 6, 57, 14, 18, 25, 27, 30", "43, 46", true};

const FamilyRules& RulesOf(const Model& m)
{
    return Family(m) == UnitFamily::Compact ? kCompactRules : kSectionalRules;
}

} // namespace

TierCounts RuledTierCounts(const Model& m, int group, int code)
{
    TierCounts n;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (m.sections.SecType[i] != code) continue;
        switch (m.sections.SecTier[i]) {
        case 0: ++n.lower; break;
        case 1: ++n.upper; break;
        case 2: ++n.both; break;
        default: break;
        }
    }
    const FamilyRules& f = RulesOf(m);
    // Fan and silencer in one section needs belt drive among the methods.
    if (m.view.props.Combo2.List.size() < 4 && group == 11) {
        n.lower = 2;
        n.upper = 2;
    }
    if (f.outdoorRule && m.view.add.Check3 == 0 && group == 19) n.lower = 1;
    if (m.sections.TwoTier == 1 && n.lower < 2) n.lower = 0;
    if (m.sections.TwoTier == 1 && n.upper < 2) n.upper = 0;
    if (m.sections.TwoTier == 1 && f.verticalOutletCodes.Contains(code)) n.lower += 1;
    if (code == section::kTwoTierMixing && m.sections.PosRec != 0 && (m.sections.PosRec != m.sections.TierLast[0] || m.sections.PosRec != m.sections.TierLast[1])) n.both = 1;
    if (f.refusedBeside45.Contains(code) && m.sections.Pos45 != 0 && m.sections.PosRec != 0) n.both = 1;
    if (m.sections.PosResFan != 0) n.both = 1;
    return n;
}

RowPlacement PlaceCatalogueRow(const Model& m, int group, int code)
{
    const TierCounts n = RuledTierCounts(m, group, code);
    const CatalogueGroup* g = FindCatalogueGroup(group);
    const std::uint8_t trees = g ? (Family(m) == UnitFamily::Compact ? g->trees8 : g->trees0) : (kL | kU);
    const bool repeatable = g && g->repeatable;
    RowPlacement p;
    p.lower = (trees & kL) && (n.lower == 0 || repeatable);
    p.both = (trees & kB) && n.both == 0;
    p.upper = (trees & kU) && (n.upper == 0 || repeatable);
    return p;
}

} // namespace qo
