#pragma once
// Small conventions shared by the steps of the air-treatment chain.
#include <string>

#include "model/AirHelpers.h"
#include "numbers/Numbers.h"

namespace qo {

// Face velocity, m/s, of air flow L (m3/h) through free area F (m2); a
// missing area (0) gives 0, as the velocity helper of the windows does.
inline float FaceVelocity(float L, float F)
{
    return F == 0 ? 0.0f : VelLF(L, F);
}

// A calculated value stored as the window shows it: rounded to `decimals`
// places, halves away from zero, in single precision.
inline float StoredAsShown(double v, int decimals)
{
    return static_cast<float>(RoundFormat(v, decimals));
}

// A section position as the heating lists write it: plain digits.
inline std::string PositionText(int i)
{
    return std::to_string(i);
}

} // namespace qo
