#include "unit/ElementPressureDrops.h"

namespace qo {

void dPElementsKan(Model&) {}
void dPElementsJXO(Model&, float) {}

float dPpoly(float x, std::uint8_t model)
{
    const double v = x;
    switch (model) {
    case 48: return static_cast<float>(7 * v * v + 35.0285714285719 * v + 0.428571428570876);
    case 49: return static_cast<float>(9.375 * v * v + 7.98214285714289 * v + 4.10714285714243);
    default: return 0;
    }
}

} // namespace qo
