#pragma once
// Reference units of the drawing tests, benchmark and render tests, laid out
// from the unit tests' small catalogue.
#include "core/unit/UnitFixture.h"
#include "unit/DrawU2.h"

namespace qo::test {

// 18 sections on two tiers of size 12: supply below with mixing, filters,
// heater, cooler, humidifier, fan and silencer; exhaust above; a rotary
// regenerator spanning both tiers; flexible inserts and dampers at the ends.
inline Model EighteenSectionTwoTierUnit()
{
    Model m;
    Compose(m, {{5, 0}, {3, 0}, {44, 2}, {12, 0}, {10, 0}, {62, 0}, {13, 0}, {15, 0}, {4, 0},
                {6, 1}, {3, 1}, {15, 1}, {13, 1}, {12, 1}, {4, 1}, {41, 1}, {26, 1}, {25, 1}});
    DrawU2(m);
    // An insert at each end of the lower tier and a damper beyond the right one.
    m.sections.EndCode[1][0] = 16;
    m.sections.EndCode[2][0] = 16;
    m.sections.EndCode[3][0] = 20;
    for (int slot : {1, 2, 3}) {
        m.sections.EndL[slot][0] = 150;
        m.sections.EndH[slot][0] = 900;
    }
    return m;
}

} // namespace qo::test
