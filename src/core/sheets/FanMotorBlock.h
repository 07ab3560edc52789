#pragma once
// The data of the fan and its motor for the fan circuit of the section: the
// last item of the fan, fan and silencer, and filter, heater and fan blocks.
#include "sheets/LineForms.h"

namespace qo {

void FanMotorBlock(const SectionBlock& b);

} // namespace qo
