#pragma once
// "Удалить все секции" as the main window gives it: the sections cleared,
// and a duct line's series list as the elements left have it.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Clears the unit (channel/StartingUnit.h mnuDelAll_Click). A duct line
// that held the return valve, which runs it round, holds none after it:
// its series list names the series of the settings' duct shape, as the
// line composed directly lists them.
void DeleteAllSections(Model& m, Prompt& prompt);

} // namespace qo
