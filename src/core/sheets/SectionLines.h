#pragma once
// The parameter lines of the single-element section blocks, in print order,
// and the mixing block that three section blocks share.
#include <span>

#include "sheets/ParamLines.h"

namespace qo {

std::span<const ParamSpec> RegeneratorLines();
std::span<const ParamSpec> RecuperatorLines();
// After the pressure-drop line.
std::span<const ParamSpec> ElectricHeaterLines();
std::span<const ParamSpec> HumidifierLines();

// The mixing element of slot 1: the sub-heading (only outside the mixing
// sections, at the current print position) and its four lines.
void MixingBlock(const SectionBlock& b);

} // namespace qo
