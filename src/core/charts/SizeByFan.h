#pragma once
// The unit size that a catalogue row of the current series belongs to.
#include <cstdint>
#include <string>

#include "model/Model.h"

namespace qo {

// The size index of catalogue row `row` in family `unitType`, or `current`
// where the family keeps it: monoblocks and the second rectangular line by a
// fixed row map (rows outside it keep `current`), the rectangular line by
// column 7 of the row, the round line and the compact units (column 0 of
// the row) by the row itself; the other families keep `current`. Compact
// row 0 is size 1.
std::uint8_t SizeOfRow(int unitType, int row, const SeriesCatalogue& series, std::uint8_t current);

// The size text of compact size `size` ("1.0" .. "5.5" for sizes 1..8), or
// `current` for any other size.
std::string CompactSizeText(std::uint8_t size, const std::string& current);

// UstSizeByFan: sets ChanSize to the size of catalogue row `row` (compact
// units also SizeNo and SizeText) and returns it.
std::uint8_t UstSizeByFan(Model& m, int row);

} // namespace qo
