#pragma once
// The thermal calculation of one element of a channel unit (families 1, 2,
// 3, 4, 6, 7): heaters, coolers, the recuperator and the mixing box.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The air flow of an element calculation, m3/s: the duty flow of the chart
// or the selection (m3/s), unless it lies below the entered flow (m3/h);
// then the entered flow.
float ElementAirFlowM3s(float dutyFlowM3s, float enteredFlowM3h);

// RaschTeplo: calculates the element at CurSec at the duty flow DutyL
// (m3/s) for the size ChanSize. It comes with the element calculation; until
// then it only settles the flow it works at (DutyL).
void RaschTeplo(Model& m, Prompt& prompt);

} // namespace qo
