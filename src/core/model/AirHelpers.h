#pragma once
// Air density and velocity, used by every calculation, and the rule for
// showing a pressure of a fan's duty.

namespace qo {

// Air density, kg/m3, at air temperature t, degC: 353 / (t + 273.16).
float RoAir(float t);

// Mean velocity, m/s, of air flow L, m3/h, through area F, m2: (L / 3600) / F.
// A zero area gives an infinite velocity (not-a-number for zero flow).
float VelLF(float L, float F);

// A pressure of a fan's duty as shown: the fan's, or what it leaves after the
// unit and the throttling. A duty is taken on the first step at which the
// system meets the fan, which lies up to a step's rise of the fan curve below
// the system, and the boxes keep whole pascals; where the user asked a free
// pressure of 0 or more, the system's pressures at the meeting point are
// never negative, so no shortfall of the step or the rounding is shown as a
// negative pressure.
inline float ShownDutyPressure(float pressure, float askedFreePressure)
{
    return askedFreePressure >= 0 && pressure < 0 ? 0.0f : pressure;
}

} // namespace qo
