/*
 * Gives each section slot its element number: a slot count per section code, then one pass over
 * the sections in position order that fills ElmNo and sets NElm.
 */
#include "treatment/ElementNumbering.h"

#include <algorithm>

namespace qo {

int ElementSlotCount(std::uint8_t secType)
{
    switch (secType) {
    case 1: case 2: case 27: case 32: case 33: case 34: case 35:
        return 3;
    case 5: case 8: case 9: case 26: case 28: case 29: case 30: case 31:
        return 2;
    default:
        return 1;
    }
}

void ElmtNamCalc(Model& m)
{
    // Every row is cleared first because the loop below writes only numbered slots, so the slots
    // of removed or shrunk sections must already read 0.
    for (auto& row : m.sections.ElmNo) row.fill(0);
    int count = 0;
    // Positions run from 1, so the last one ElmNo can hold is its size minus 1.
    const int last = std::min<int>(m.sections.NSec, static_cast<int>(m.sections.ElmNo.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const int slots = ElementSlotCount(m.sections.SecType[i]);
        // Once kMaxElements numbers are given, later slots keep the 0 written by the clearing
        // above.
        for (int j = 1; j <= slots && count < kMaxElements; ++j)
            m.sections.ElmNo[i][j] = static_cast<std::uint8_t>(++count);
    }
    m.sections.NElm = static_cast<std::uint8_t>(count);
}

} // namespace qo
