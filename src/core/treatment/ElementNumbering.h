#pragma once
// Element numbering of a sectional unit: the map ElmNo(i, j) from slot j of
// the section at position i to an element number 1..50.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// Element slots (1..3) that a section of the given code holds.
int ElementSlotCount(std::uint8_t secType);

// Rebuilds ElmNo (all of it) and NElm from NSec and SecType: element numbers
// run 1, 2, 3, ... over the sections in position order and over the slots of
// each section. Numbering stops at the capacity of the element arrays (50):
// slots beyond it keep 0 and NElm counts only the numbered elements.
// Moves no element data.
void ElmtNamCalc(Model& m);

} // namespace qo
