#include "model/AirHelpers.h"

#include <limits>

// The calculations rely on IEEE 754 arithmetic: a division by zero gives an
// infinity (or not-a-number), which the callers test for before showing it.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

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
