#pragma once
// What the section blocks read, with the index checks of the program's
// arrays: a position outside 1..20, an element number outside 1..50 or an
// empty slot is an index error (IndexFault), so that the line reading it
// fails and is skipped. Coil results are kept for every element number, as
// the coil calculation writes them, so they are read like element values.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/Model.h"
#include "sheets/SheetWriter.h"

namespace qo {

inline constexpr int kSheetPositions = 20; // positions the per-position arrays hold

// Entry `index` of an array whose valid entries are first..last.
template <typename Array>
auto Checked(const Array& values, int index, int first, int last)
{
    if (index < first || index > last || static_cast<std::size_t>(index) >= values.size()) IndexFault();
    return values[static_cast<std::size_t>(index)];
}

// The element number held by slot 1..3 of position i.
int ElementOf(const Model& m, int i, int slot);
// An element value or coil result at element number e (1..50).
template <typename Array>
auto ElementValue(const Array& values, int e)
{
    return Checked(values, e, 1, kMaxElements);
}
// A per-position value at position i (1..20).
template <typename Array>
auto PositionValue(const Array& values, int i)
{
    return Checked(values, i, 1, kSheetPositions);
}
// A per-circuit value of circuit s (0..1).
template <typename Array>
auto SideValue(const Array& values, int s)
{
    return Checked(values, s, 0, 1);
}

// The caption of a control of the section properties window as the window
// shows it: the text the program set, else its caption in the program's language.
std::string PropCaption(const Model& m, std::string_view control);

// The "0.0" form of a value: one decimal place, no blanks.
std::string OneDecimal(float value);

} // namespace qo
