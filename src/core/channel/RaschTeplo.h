#pragma once
// The thermal calculation of one duct-line element: heaters (electric stages
// and water coil variants, also the heater of the monoblock block), water
// and direct-expansion coolers, the plate recuperator and the mixing box.
// It writes the element's results into the element results window
// (frmRasch), which the results command shows and the data sheet reads, and
// into the element's slots of the model.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// RaschTeplo: calculates the element at CurSec of a duct line, mini supply
// unit or roof fan (nothing for compact units). Elements without a thermal
// duty only reset the window's panels. The air flow is the duty-point flow
// DutyL (m3/s), raised to the entered flow when that is larger. An element
// that cannot do its duty, or whose calculation fails, reports the element
// problem (MsgWork 2) and its message, except during a calculation run.
// An electric heater whose need no stage of the size covers has no stage:
// no power, no variant and no designation.
void RaschTeplo(Model& m, Prompt& prompt);

// The air flow of an element calculation, m3/s: the duty flow of the chart
// or the selection (m3/s), unless it lies below the entered flow (m3/h);
// then the entered flow.
float ElementAirFlowM3s(float dutyFlowM3s, float enteredFlowM3h);

} // namespace qo
