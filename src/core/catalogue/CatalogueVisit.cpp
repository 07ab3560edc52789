#include "catalogue/CatalogueVisit.h"

#include "unit/EndElementRules.h"

namespace qo {

void CatalogueVisit::LeftWithoutAdding(Model& m)
{
    const auto chosen = m.sections.EndOpt;
    if (!before_.Restore(m)) return;
    const std::uint8_t shownTier = m.sections.TabTier;
    bool chosenOnTheWay = false;
    for (std::uint8_t tier = 0; tier <= 1; ++tier) {
        for (int k = 0; k < 8; ++k) {
            const std::uint8_t value = chosen[static_cast<std::size_t>(k)][tier];
            if (m.sections.EndOpt[static_cast<std::size_t>(k)][tier] == value) continue;
            m.sections.TabTier = tier;
            ClickEndElementBox(m, k, value);
            chosenOnTheWay = true;
        }
    }
    m.sections.TabTier = shownTier;
    // An upper-tier end element chosen under the two-level box of a unit
    // without an upper tier has no place in it.
    if (chosenOnTheWay) PrReset(m);
}

} // namespace qo
