#pragma once
// The element calculation of one section of an insulated compact unit.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Calculates the heaters, coolers and heat recovery of section `section` of
// a compact unit. It comes with the compact units' calculation; until then
// the section's elements stay as they are.
void RaschElJXO(Model& m, Prompt& prompt, std::uint8_t section);

} // namespace qo
