#pragma once
// Moist-air relations and heat balances shared by every thermal calculation.
// Units throughout: air flow L in m3/s (the callers divide their m3/h by
// 3600), temperatures in degC, relative humidity in whole per cent, pressures
// in Pa, moisture content in g per kg of dry air, enthalpy in kJ per kg of dry
// air, heat in kW, water flow in m3/h, densities in kg/m3. The atmospheric
// pressure is 100000 Pa. Each function computes in double precision from its
// single-precision arguments and narrows only its result.
//
// QRaschet, QRaschetI, I_Diagrama, d_Diagrama, Qcor and RhFromMoisture throw
// CalcError on an arithmetic failure. GRaschet turns any failure into 0 and
// Interpol a failed division into Y2; Interpol throws only when its result
// does not fit single precision.
#include <cstdint>
#include <optional>

namespace qo {

// Sensible heat, kW, of air flow L (m3/s) between temperatures t1 and t2
// (degC): RoAir(t1) * L * 1.005 * (t1 - t2). The density is taken at t1.
double QRaschet(float L, float t1, float t2);

// Heat, kW, of air flow L (m3/s) between enthalpies i1 and i2 (kJ/kg):
// RoAir(t) * L * (i1 - i2). t0 (degC) is accepted and not used; t (degC)
// gives the density.
float QRaschetI(float L, float i1, float i2, float t0, float t);

// Water flow, m3/h, carrying Q (kW) between water temperatures t1 and t2
// (degC) at water density rhoW (kg/m3): Q * 3600 / rhoW / 4.19 / (t1 - t2).
// 0 when a step fails.
double GRaschet(float Q, float t1, float t2, float rhoW);

namespace frmPropVOV {
// The same water flow as the channel-unit coil calculations take it: no
// value when a step fails (t1 = t2, rho = 0, overflow); no sign rule.
std::optional<double> GRaschet(float Q, float t1, float t2, float rho);
} // namespace frmPropVOV

// Enthalpy, kJ/kg, of moist air of moisture d (g/kg) at t (degC).
float I_Diagrama(float d, float t);

// Saturation vapour pressure, Pa, at t (degC): over ice from -50 to 0
// inclusive, over water above 0 up to 100; 0 outside -50..100.
float P_Diagrama(float t);

// Moisture content, g/kg, at saturation pressure Ps (Pa) and relative
// humidity phi (%).
float d_Diagrama(float Ps, std::uint8_t phi);

// The value at X of the straight line through (X1, Y1) and (X2, Y2); Y2 when
// Y1 = Y2 or X1 = X2. No clamping: outside [X1, X2] the line is extrapolated.
float Interpol(float Y1, float Y2, float X1, float X2, float X);

// Cooler capacity, kW, of total (enthalpy) capacity Qn (kW) for air flow L
// (m3/s) cooled from t1 to t2 (degC): 0.9 * Qn when that exceeds the sensible
// heat, else Qn.
float Qcor(float L, float t1, float t2, float Qn);

// Relative humidity, whole per cent (rounded halves away from zero), of air of
// moisture d (g/kg) where the saturation pressure is Ps (Pa): the inverse of
// d_Diagrama. Fails when Ps or d is 0.
double RhFromMoisture(float d, float Ps);

} // namespace qo
