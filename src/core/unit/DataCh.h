#pragma once
// Invalidation of results after any change of the unit or its inputs.
#include "model/Model.h"

namespace qo {

// Clears the valid-results flag. Unless the properties window is switching a
// section tab or an element page, also clears the running flag, the pressure
// drops and fan results, shows "Расчёт не был проведён!" ("Stop!") in red,
// enables Save and Run, disables the commands that need results, empties the
// result boxes and the pressure-drop columns of the section table, and
// recomputes the element composition and free areas of the sections; the
// project's date becomes now, and a sectional unit's fan designations are
// cleared.
void DataCh(Model& m);

} // namespace qo
