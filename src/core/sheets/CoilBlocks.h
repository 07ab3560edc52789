#pragma once
// The coil blocks: a water heater, a water cooler or a DX cooler of one
// element slot of a section, with its sub-heading where the section holds
// more than that coil, ending at column X.
#include "sheets/LineForms.h"

namespace qo {

enum class Coil : std::uint8_t { WaterHeater, WaterCooler, DxCooler };

void CoilBlock(const SectionBlock& b, Coil coil, int slot);

} // namespace qo
