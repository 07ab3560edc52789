/*
 * Maps each unit family to its fixed traits through a table indexed by the family's number. It
 * also reads and writes the model's family as the byte m.unit.UnitType. A compile-time check keeps
 * row i describing family i, so Traits can index directly. Any value past the table gets the empty
 * kNoFamily row instead. Family and SetFamily convert without checking, so only Traits guards the
 * range.
 */
#include "model/UnitFamily.h"

#include <array>

#include "model/Model.h"

namespace qo {

namespace {

using F = UnitFamily;
using L = FamilyLoader;
using D = FamilyDrawing;
using C = FamilyChart;

// clang-format off
constexpr std::array<FamilyTraits, kFamilyCount> kFamilyTraits{{
    // family                  name                                sections duct   loader          drawing             chart
    {F::Sectional,             "sectional central units",          true,  false, L::Own,         D::Unit,            C::None},
    {F::Monoblock,             "monoblock units",                  false, true,  L::Own,         D::RectangularLine, C::VOV},
    {F::MiniSupply,            "mini supply units",                false, false, L::Own,         D::RectangularLine, C::COQ},
    {F::RectangularLine,       "rectangular duct-fan line",        false, true,  L::ByDuctShape, D::RectangularLine, C::VOV},
    {F::RoofFan,               "roof fans",                        false, false, L::Own,         D::None,            C::DY},
    {F::AxialFan,              "axial fans",                       false, false, L::None,        D::None,            C::None},
    {F::SecondRectangularLine, "second rectangular duct-fan line", false, true,  L::ByDuctShape, D::RectangularLine, C::VOV},
    {F::RoundLine,             "round duct-fan line",              false, true,  L::ByDuctShape, D::RoundLine,       C::VOV},
    {F::Compact,               "insulated compact channel units",  true,  false, L::Own,         D::Unit,            C::None},
}};
// clang-format on

constexpr FamilyTraits kNoFamily{F{0xFF}, "", false, false, L::None, D::None, C::None};

constexpr bool RowsInFamilyOrder()
{
    for (std::size_t i = 0; i < kFamilyTraits.size(); ++i)
        if (static_cast<std::size_t>(kFamilyTraits[i].family) != i) return false;
    return true;
}
static_assert(RowsInFamilyOrder(), "row i of the family table describes family i");

} // namespace

const FamilyTraits& Traits(UnitFamily f)
{
    const auto index = static_cast<std::size_t>(f);
    // For example, a UnitType of 9, one past the nine rows, returns kNoFamily: an empty name, no
    // sections, no duct, and no loader, drawing or chart.
    return index < kFamilyTraits.size() ? kFamilyTraits[index] : kNoFamily;
}

UnitFamily Family(const Model& m) { return static_cast<UnitFamily>(m.unit.UnitType); }

const FamilyTraits& Traits(const Model& m) { return Traits(Family(m)); }

// A family past the table is stored as given and afterwards reads as kNoFamily through Traits.
void SetFamily(Model& m, UnitFamily f) { m.unit.UnitType = static_cast<std::uint8_t>(f); }

} // namespace qo
