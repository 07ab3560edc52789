#pragma once
// Steps shared by the heater and cooler element calculations: the direction
// of their demand, the section's air flow and face velocity, results stored
// as they are displayed, and the failed-coil results.
#include <cmath>
#include <cstdint>

#include "model/AirHelpers.h"
#include "model/Model.h"
#include "numbers/Numbers.h"
#include "treatment/CalcError.h"

namespace qo::coil {

inline bool ValidElement(std::uint8_t e) { return e >= 1 && e <= kMaxElements; }

// A heater warms the air and a cooler cools it: an outlet temperature on the
// other side of the inlet's (or one that is no number) is a demand no coil
// meets. An outlet equal to the inlet asks for no power.
inline bool HeaterDemandFits(double t1, double t2) { return t2 >= t1; }
inline bool CoolerDemandFits(double t1, double t2) { return t2 <= t1; }

// Working air flow, m3/h, that a sectional unit's elements of circuit `side`
// work at: the flow of its fan.
inline float CircuitAirFlow(const Model& m, std::size_t side)
{
    if (side >= m.circuits.AirFlow.size()) throw CalcError("subscript out of range");
    return m.circuits.AirFlow[side];
}

// Working air flow, m3/h, of the circuit of section i.
inline float SectionAirFlow(const Model& m, std::uint8_t i)
{
    if (i < 1 || i >= m.sections.SecSide.size()) throw CalcError("subscript out of range");
    return CircuitAirFlow(m, m.sections.SecSide[i]);
}

// Face velocity, m/s, of the element in slot j of section i; not finite for
// a zero face area.
inline float FaceVelocity(const Model& m, std::uint8_t i, std::uint8_t j)
{
    if (j < 1 || j > 3) throw CalcError("subscript out of range");
    return VelLF(SectionAirFlow(m, i), m.sections.ElmArea[i][j]);
}

// An air flow in m3/h as the m3/s the heat formulas take.
inline float PerSecond(float L) { return Sng(static_cast<double>(L) / 3600); }

// v as its display with `decimals` places reads back.
inline float Stored(double v, int decimals) { return Sng(RoundFormat(Finite(v), decimals)); }

// Kv, m3/h, of water flow G (m3/h) at water-side drop dp (kPa), to 0.01.
inline float ValveCoefficient(float G, float dp)
{
    return Stored(CheckedDiv(G, std::sqrt(static_cast<double>(dp) / 100)), 2);
}

// The coil results of a failed element: all zero, with its failure flag;
// nor do the outlet humidity and the connections of an earlier calculation
// stay with it.
inline void Fail(Model& m, std::uint8_t e, std::uint8_t flag)
{
    m.elements.ElmRH2[e] = 0;
    m.elements.ElmConn1[e].clear();
    m.elements.ElmConn2[e].clear();
    m.elements.CoilDPw[e] = 0;
    m.elements.CoilGw[e] = 0;
    m.elements.CoilQ[e] = 0;
    m.elements.CoilRes4[e] = 0;
    m.elements.CoilFlg[e] = flag;
}

} // namespace qo::coil
