#pragma once
// Spray humidifier (section code 62) in the air-treatment chain, and the
// automatic humidification that lowers the first heating until the humidity
// after the humidifier (or after the second heating) meets the target.
#include <cstdint>
#include <functional>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

enum class HumidifierOutcome { Done, InletDry };

// Humidifier element e in slot `slot` of section i. Always sets the adiabatic
// efficiency ElmEff (%) from the face velocity of the fan section; with the
// automatic humidification on (view.props.Check4) also links the first heating,
// and computes the outlet temperature ElmT2 (degC), humidity ElmRH2 (%),
// the enthalpies ElmI1 = ElmI2 (kJ/kg) and the water consumption Label107
// (kg/h). InletDry when the inlet air holds no moisture: the chain ends, and
// outside the direct-drive stage the element failure is reported.
// An outlet below 3 degC is reported (not in the direct-drive stage) and
// marks the calculation incomplete.
HumidifierOutcome SprayHumidifier(Model& m, Prompt& prompt, std::uint8_t i, std::uint8_t slot, std::uint8_t e,
                                  bool directDrive);

// The automatic humidification passes, run after the element loop when
// view.props.Check4 is on and a first heating is chosen. `rerun` runs the whole
// chain again and returns false when it may not (nesting too deep). Clears
// view.props.HumPreheatSet and view.props.HumRerun2 at its end.
void AutomaticHumidification(Model& m, const std::function<bool()>& rerun);

} // namespace qo
