#pragma once
// The width of the counter a reader walks a catalogue table's rows with,
// which bounds how many rows it reads; each table's readers keep theirs
// beside its columns (platform/CatalogueColumns.h, platform/SeriesColumns.h),
// and the list of bounds refuses a table longer than they walk.

namespace qo {

// Width of a reader's row counter.
enum class RowCounter { Bits8, Bits16 };

// The most rows a counter of each width walks.
constexpr int kMostBits8Rows = 255;
constexpr int kMostBits16Rows = 32767;

constexpr int MostRows(RowCounter counter) { return counter == RowCounter::Bits8 ? kMostBits8Rows : kMostBits16Rows; }

} // namespace qo
