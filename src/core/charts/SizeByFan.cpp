/*
 * Maps a catalogue row of the current series to its unit size and stores it in the model.
 * SizeOfRow chooses the rule by family number: a fixed row table for two families, a catalogue
 * column or the row itself for the others. UstSizeByFan writes the result to ChanSize and, for
 * compact units, to SizeNo and the size text; a row outside a table or the catalogue keeps the
 * current size.
 */
#include "charts/SizeByFan.h"

#include <array>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// A fixed row map: rows first..last have size `size`.
struct RowRange {
    int first, last;
    std::uint8_t size;
};

// Example: row 5 falls in {5, 6, 7} and gives size 7, while row 11 matches no range and keeps
// current.
constexpr RowRange kMonoblockRows[] = {{1, 4, 6}, {5, 6, 7}, {7, 8, 8}, {9, 10, 9}};
constexpr RowRange kSecondLineRows[] = {{1, 1, 2},   {2, 3, 3},   {4, 5, 4},   {6, 7, 5},   {8, 9, 6},
                                        {10, 12, 7}, {13, 14, 8}, {15, 17, 9}, {18, 19, 10}};

// The ranges in each table do not overlap, so the first match is the only one.
template <std::size_t N> std::uint8_t FromMap(const RowRange (&map)[N], int row, std::uint8_t current)
{
    for (const RowRange& r : map)
        if (row >= r.first && row <= r.last) return r.size;
    return current;
}

bool IsCatalogueRow(int row) { return row >= 1 && row <= SeriesCatalogue::kRows; }

} // namespace

std::uint8_t SizeOfRow(int unitType, int row, const SeriesCatalogue& series, std::uint8_t current)
{
    switch (unitType) {
    case 1: return FromMap(kMonoblockRows, row, current);
    // Rows outside 1..kRows keep current instead of indexing past the catalogue arrays.
    case 3: return IsCatalogueRow(row) ? CByte(series.CatData[row][7]) : current;
    case 6: return FromMap(kSecondLineRows, row, current);
    case 7: return static_cast<std::uint8_t>(row);
    case 8:
        // Row 0 is tested before the range check, since IsCatalogueRow rejects it.
        if (row == 0) return 1;
        return IsCatalogueRow(row) ? CByte(series.CatInt[row][0]) : current;
    default: return current;
    }
}

std::string CompactSizeText(std::uint8_t size, const std::string& current)
{
    static const std::array<const char*, 9> kTexts = {"", "1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "5.5"};
    return size >= 1 && size <= 8 ? kTexts[size] : current;
}

std::uint8_t UstSizeByFan(Model& m, int row)
{
    const std::uint8_t size = SizeOfRow(m.unit.UnitType, row, m.series, m.unit.ChanSize);
    m.unit.ChanSize = size;
    if (Family(m) == UnitFamily::Compact) {
        m.unit.SizeNo = size;
        // Row 0 still sets SizeNo to 1 but leaves the size text as it was.
        if (row != 0) m.series.SizeText = CompactSizeText(size, m.series.SizeText);
    }
    return size;
}

} // namespace qo
