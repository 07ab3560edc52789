#pragma once
// The air state behind a cooler of a duct line or a compact unit.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

enum class CoolerStatus : std::uint8_t {
    Reachable = 0,
    Unreachable = 2, // the required outlet temperature is out of reach (or a step failed)
    Oversized = 3,   // reachable, but the coil is far too large (its message was shown)
};

// OhlVOV: the cooler of element e with inlet air t1 (degC) of relative
// humidity rh1 (%), required outlet t2 (degC), coil kind (9 freon, any other
// value water) and face velocity V (m/s). Writes ElmI1 (kJ/kg), ElmRH2 (%),
// ElmI2 (kJ/kg) of e and CoilTlim, the lowest reachable outlet temperature.
// An unreachable outlet or a failed step sets CoilQ(e) to 0 and leaves the
// outlet state as it was. Outside a calculation run (InCalc 0) a coil doing
// less than 60 % of what it can shows the oversize message.
CoolerStatus OhlVOV(Model& m, Prompt& prompt, float t1, float t2, std::uint8_t kind, std::uint8_t rh1, float V,
                    std::uint8_t e);

} // namespace qo
