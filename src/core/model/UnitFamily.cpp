#include "model/UnitFamily.h"

#include "model/Model.h"

namespace qo {

namespace {

constexpr bool RowsInFamilyOrder()
{
    for (std::size_t i = 0; i < kFamilyTraits.size(); ++i)
        if (static_cast<std::size_t>(kFamilyTraits[i].family) != i) return false;
    return true;
}
static_assert(RowsInFamilyOrder(), "row i of the family table describes family i");

} // namespace

UnitFamily Family(const Model& m) { return static_cast<UnitFamily>(m.unit.UnitType); }

const FamilyTraits& Traits(const Model& m) { return Traits(Family(m)); }

void SetFamily(Model& m, UnitFamily f) { m.unit.UnitType = static_cast<std::uint8_t>(f); }

} // namespace qo
