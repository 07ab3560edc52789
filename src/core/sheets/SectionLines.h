#pragma once
// The parameter lines of the single-element section blocks, in print order,
// and the mixing block that three section blocks share.
#include <span>

#include "sheets/ParamLines.h"

namespace qo {

std::span<const LineOfValue> RegeneratorLines();
std::span<const LineOfValue> RecuperatorLines();
// After the pressure-drop line.
std::span<const LineOfValue> ElectricHeaterLines();
std::span<const LineOfValue> HumidifierLines();

// The mixing element of slot 1: the sub-heading (only outside the mixing
// sections, at the current print position) and its four lines.
void MixingBlock(const SectionBlock& b);

} // namespace qo
