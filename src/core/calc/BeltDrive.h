#pragma once
// Belt-drive fan selection of one fan circuit of a sectional unit.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// For the wheel chosen in the properties window (its data loaded for circuit
// CurSide): the lowest speed from 500 rpm that meets the system curve, the
// motor of the unit size that drives it through the closest transmission
// ratio (a 10 % reserve, one more search for a stronger motor), the belt
// type, the duty point on the wheel's curve (up to its largest flow) at the
// speed the ratio gives, the results and the Calculate step. A failure shows its message and invalidates the results.
// A solution marks the results valid (CalcOk) unless an element failed.
void FanSelBelt(Model& m, Prompt& prompt);

} // namespace qo
