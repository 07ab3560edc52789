#pragma once
// Water air-heater element ("N1") of a sectional unit: the fitted outlet
// temperature of the reference heater, the row factors per unit size, and the
// element calculation that chooses 2 or 3 rows and fills the coil results.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Outlet air temperature, degC, of the reference heater for inlet air tin
// (degC), water in/out tw1, tw2 (degC) and face velocity V (m/s). Clears
// view.props.ElmCalcCode; sets it to 1 and returns 0 when the mean water
// temperature is below 50 degC. Throws CalcError when V is not finite.
float Tnagrev(Model& m, float tin, float tw1, float tw2, float V);

// Factor (dimensionless) scaling the reference heater's temperature rise to
// a heater of `rows` rows (2 or 3) of the current unit size; 0 otherwise.
float HeaterRowFactor(const Model& m, std::uint8_t rows);

// Calculates water-heater element e in slot j of section i. t1, t2 are its
// inlet and outlet air temperatures (degC), tw1, tw2 its water temperatures
// (degC); the chain passes the element's own ElmT1, ElmT2, ElmTw1, ElmTw2.
// Fills CoilQ (kW), CoilGw (m3/h), CoilDPw (kPa), CoilRes4 (Kv, m3/h),
// CoilFlg and ElmRH2 (%) of e; may rewrite t2 (the automatic humidification
// heaters). Returns the row count 2 or 3, or 1 when the heater failed (its
// coil results then 0 and CoilFlg 1). An element number outside 1..50 fails
// without touching any array. Shows only the water-side pressure-drop warning.
std::uint8_t HeaterCalc(Model& m, Prompt& prompt, float& t1, float& t2, float& tw1, float& tw2,
                        std::uint8_t i, std::uint8_t j, std::uint8_t e);

} // namespace qo
