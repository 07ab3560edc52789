#pragma once
// The electric heater stages of the duct lines: per size index the powers of
// the stages the catalogue offers and the variant code that designates each.
#include <cstdint>
#include <optional>

#include "model/UnitFamily.h"

namespace qo {

struct HeaterStage {
    float kW;            // power of the stage
    std::uint8_t variant; // its variant code in the element catalogue
};

// The smallest stage of size `size` of the family's table whose power is not
// below `required` (kW); none when no stage suffices or the family (only the
// rectangular lines 3 and 6 and the round line 7 have stages) or the size
// has none.
std::optional<HeaterStage> SmallestSufficientStage(UnitFamily family, int size, float required);

} // namespace qo
