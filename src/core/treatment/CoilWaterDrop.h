#pragma once
// Water-side pressure drop of coils.
#include <cstdint>
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Water-side pressure drop, kPa, of a sectional-unit coil: model ("N1",
// "C1", "C2"), rows, water flow G in m3/h; element number e (1..50) receives
// the coil's connection designations. The first "Teploobm" row of the unit
// size, model and rows gives a quartic of G (an empty coefficient counts as
// 0); a coil the table does not list gets 0.1 kPa. Drops below 0.1 kPa are
// raised to 0.1; a drop above 80 kPa gives 0, the warning (once per
// calculation run, through dPWarn) and an element problem report.
float dPchart(Model& m, Prompt& prompt, const std::string& model, std::uint8_t rows, float G, std::uint8_t e);

// Water-side pressure drop, kPa, of a duct-line or compact-unit coil model
// at water flow G, m3/h; at least 0.01 kPa (also for an unknown model).
float dPwwn(float G, std::uint8_t model);

} // namespace qo
