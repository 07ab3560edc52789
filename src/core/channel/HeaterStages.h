#pragma once
// The electric heater stages of the duct lines: per size index the powers of
// the stages the catalogue offers, the variant code that designates each and
// the list of them that a shortage message names.
#include <cstdint>
#include <optional>
#include <string>

#include "model/UnitFamily.h"

namespace qo {

struct HeaterStage {
    float kW;            // power of the stage
    std::uint8_t variant; // its variant code in the element catalogue
};

// The smallest stage of size `size` of the family's table whose power is not
// below `required` (kW); none when no stage suffices or the family (only the
// monoblock units 1 and the rectangular lines 3 and 6, which share their
// stages, and the round line 7 have stages) or the size has none.
std::optional<HeaterStage> SmallestSufficientStage(UnitFamily family, int size, float required);

// The stage of size `size` of the family's table whose power is `kW`
// exactly; none when the size has no such stage.
std::optional<HeaterStage> StageOfPower(UnitFamily family, int size, float kW);

// The variant code that designates a stage of `kW` in size `size`: the
// rectangular lines designate the stages of their two smallest sizes in
// every size; 0 when the power is no stage there.
int StageVariant(UnitFamily family, int size, float kW);

// The powers of the stages of size `size` as the shortage message lists them
// ("7.5, 15, 22.5 кВт(kW)", a round line's "1.5, 2, 2.5, 3 кВт (kW)");
// empty when the size has none.
std::string StageList(UnitFamily family, int size);

} // namespace qo
