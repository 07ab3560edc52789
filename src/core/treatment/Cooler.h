#pragma once
// Water and freon (direct-expansion) air-cooler elements of a sectional unit:
// the fitted outlet temperature of the reference cooler, the correction
// factors per unit size, and the element calculation that chooses 3 or 4
// rows and fills the coil results. Section types 9, 11, 33 and 35 are freon
// coolers; every other type is a water cooler.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// True for the section types of freon coolers.
bool IsFreonCooler(std::uint8_t kind);

// Outlet air temperature, degC, of the reference cooler for inlet air tin
// (degC) of relative humidity RH (%), section type `kind` and face velocity V
// (m/s). Clears view.props.ElmCalcCode; sets it to 2 and returns 0 when RH lies
// outside 20..80. Throws CalcError when V is not finite.
float Tohlagd(Model& m, float tin, std::uint8_t RH, std::uint8_t kind, float V);

// Outlet moisture, g/kg, of air of inlet temperature t1 (degC), moisture d1
// (g/kg) and enthalpy I1 (kJ/kg) cooled to t2 (degC) by a coil whose surface
// is at tA (degC): along the straight line from the inlet state towards the
// saturated state at the surface, or d1 when the surface lies above the
// inlet dew point; at most saturated at t2. Throws CalcError on a division
// by zero (t1 = tA) or an overflow.
float CoolerOutletMoisture(float tA, float t1, float t2, float d1, float I1);

// Factor (dimensionless) scaling the reference cooler's temperature drop for
// the current unit size, rows kind (3, 4 water; 13, 14 freon of 3, 4 rows)
// and humidity RH (%); 0 for an unknown size or rows kind. Clamps RH in place
// to 20..80 first.
float CoolerCorr(const Model& m, std::uint8_t rowsKind, std::uint8_t& RH);

// The fewest rows, 3 or 4, with which cooler element e in slot j of section
// i brings the inlet air its last calculation left (ElmT1, ElmRH1) to its
// outlet (ElmT2) at working flow L (m3/h) of its circuit; 4 when three do
// not, whether or not four do, and for an element, slot or face area the
// calculation could not take. A freon cooler far too large at L counts the
// rows it would have. Tells nothing and changes nothing.
std::uint8_t CoolerRowsAtFlow(const Model& m, std::uint8_t i, std::uint8_t j, std::uint8_t e, float L);

// Calculates cooler element e in slot j of section i of type `kind`. t1, t2
// are its inlet and required outlet air temperatures (degC) and RH1 its inlet
// humidity (%); the chain passes the element's own ElmT1, ElmT2 and ElmRH1.
// RH1 is clamped to 20..80 before anything uses it. Fills ElmI1 (kJ/kg),
// ElmRH2 (%), CoilQ (kW), for water coolers CoilGw (m3/h) and CoilRes4 (Kv,
// m3/h), CoilDPw (kPa), CoilFlg, and view.props.Text13 (the row count). Returns 3
// or 4, or 5 when the cooler failed (coil results 0, CoilFlg 2). An element
// number outside 1..50 fails without touching any array. Warns when a freon
// cooler is far too large.
std::uint8_t CoolerCalc(Model& m, Prompt& prompt, float& t1, float& t2, std::uint8_t kind, std::uint8_t& RH1,
                        std::uint8_t i, std::uint8_t j, std::uint8_t e);

} // namespace qo
