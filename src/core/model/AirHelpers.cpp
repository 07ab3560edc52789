#include "model/AirHelpers.h"

namespace qo {

float RoAir(float t)
{
    return static_cast<float>(353.0 / (static_cast<double>(t) + 273.16));
}

float VelLF(float L, float F)
{
    return static_cast<float>((static_cast<double>(L) / 3600.0) / static_cast<double>(F));
}

} // namespace qo
