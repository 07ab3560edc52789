#pragma once
// The calculation run of the unit.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Run (menu, toolbar and the properties window's "Расчёт установки"). It
// comes with the unit calculation; until then nothing runs.
void mnuRun_Click(Model& m, Prompt& prompt);

} // namespace qo
