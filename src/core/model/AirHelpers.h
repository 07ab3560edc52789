#pragma once
// Air density and velocity, used by every calculation.

namespace qo {

// Air density, kg/m3, at air temperature t, degC: 353 / (t + 273.16).
float RoAir(float t);

// Mean velocity, m/s, of air flow L, m3/h, through area F, m2: (L / 3600) / F.
// A zero area gives an infinite velocity (not-a-number for zero flow).
float VelLF(float L, float F);

} // namespace qo
