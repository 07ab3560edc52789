#pragma once
// Belt-drive fan selection of one fan circuit of a sectional unit.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// For the wheel chosen in the properties window, whose catalogue data it
// loads for circuit CurSide: the lowest speed from 500 rpm that meets the
// system curve, the motor of the unit size that drives it through the
// closest transmission ratio (a 10 % reserve, one more search for a stronger
// motor), the belt type by the motor's power, the duty point where the
// wheel's curve at the speed the ratio gives meets the system (up to the
// curve's largest flow), the results and the Calculate step. Every flow the
// selection tries meets each cooler at the rows it takes there (WalkDrops).
// Where no speed up to the wheel's largest meets the system at the required
// flow, the duty lies above the wheel's curve: the selection refuses, asking
// for a larger size. Otherwise, where the rules' drive lies outside the flow
// band the settings allow, or it turns the wheel too fast, finds no motor or
// no duty, another motor and ratio whose duty lies within the band is taken;
// a result outside the band only where none lies within it and no drive
// nearer the speed found turns the wheel where its duty lies past its
// catalogued curve; the selection fails where no drive is left. A
// failure shows its message and invalidates the results. A solution marks
// the results valid (CalcOk) unless an element failed; its flow may lie
// outside the band (FanB24 1).
void FanSelBelt(Model& m, Prompt& prompt);

// At the end of a run whose results stand: tells the user of each belt-driven
// circuit whose working flow lies outside the band the settings allow, and
// the status line then says so instead of a plain success.
void TellBeltFlowsOutsideBand(Model& m, Prompt& prompt);

} // namespace qo
