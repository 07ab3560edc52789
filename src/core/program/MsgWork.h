#pragma once
// The status report of a selection or calculation.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// Reports the outcome of a selection or calculation on the status label,
// the variant list and the element-calculation command, and sets CalcOk:
// 0 no variant found, 1 success, 2..255 a problem in an element, whose
// selection stays shown though not valid (ElementProblemShown). A success
// during a run (InCalc set) only sets CalcOk. The verdict is set whole
// (RunVerdict::Set); a problem reported here names no element.
void MsgWork(Model& m, std::uint8_t state);

// The problem state (MsgWork 2) for the element at `position`, which the
// run's selection keeps as its failed element unless an earlier one was
// reported.
void ReportElementProblem(Model& m, int position);

} // namespace qo
