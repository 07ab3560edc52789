#pragma once
// Reference units of the drawing tests, benchmark and render tests, laid out
// from the unit tests' small catalogue.
#include "core/unit/UnitFixture.h"
#include "unit/DrawU2.h"
#include "unit/Layout.h"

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

namespace qo::test {

// An insulated compact unit of one tier: filter, heater and fan (600, 500
// and 800 mm long, 500 high, 700 wide), floor-standing, in the view given
// (0 side, 1 bottom), with a flexible insert at the inlet.
inline Model OneTierCompactUnit(int view)
{
    Model m;
    m.unit.UnitType = 8;
    m.view.main.Combo5.ListIndex = 0;
    m.view.main.Combo6.ListIndex = view;
    const int codes[] = {49, 12, 13};
    const float lengths[] = {600, 500, 800};
    m.sections.NSec = 3;
    m.sections.CurSec = 1;
    float x = 0;
    for (int i = 1; i <= 3; ++i) {
        m.sections.SecType[i] = static_cast<std::uint8_t>(codes[i - 1]);
        m.sections.SecL[i] = lengths[i - 1];
        m.sections.SecH[i] = 500;
        m.sections.SecW[i] = 700;
        m.sections.SecX1[i] = x;
        x += lengths[i - 1];
    }
    m.sections.FanPos[0] = 3;
    m.sections.EndCode[0][0] = 19;
    m.sections.EndL[0][0] = 150;
    m.sections.EndH[0][0] = 400;
    m.sections.EndW[0][0] = 600;
    m.sections.LayoutOk = 1;
    m.sections.TierFirst = {1, 0};
    m.sections.TierLast = {3, 0};
    DrawU2(m); // the base line of the view, the extents and the length
    DimXY(m);
    DrawU2(m);
    return m;
}

} // namespace qo::test
