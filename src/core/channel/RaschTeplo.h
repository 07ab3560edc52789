#pragma once
// The thermal calculation of one element of a channel unit (heaters,
// coolers, recuperator, mixing). It comes with the channel element
// calculation; until then it leaves the element as it is.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Calculates the element at CurSec of the duct line.
void RaschTeplo(Model& m, Prompt& prompt);

} // namespace qo
