#pragma once
// The inlet gap that trims a direct-drive fan to the circuit's pressure.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The gap, mm, between wheel and inlet cone for the fan of circuit CurSide
// (its model FanMark, the variant the direct-drive selection applied), from
// the row pair of that fan in table "Zazor" of DbMain: interpolated between
// the two rows' gaps at the surplus FanRes3 - FreeP and raised to 1.3 times
// their gap difference. Leaves in GapIn the rows' power quadratic
// interpolated at that gap. A fan without rows needs no gap (0, GapIn 0). A
// table that cannot be read, or a pair without its second row, shows
// "Проблема с определением зазора" and returns 0 with GapIn unchanged.
float Zazor(Model& m, Prompt& prompt);

} // namespace qo
