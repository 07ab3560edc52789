#pragma once
// The fan-selection method an opened sectional unit is calculated with.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// A project file keeps no fan-selection method; the unit's designation it
// keeps (its unit name) shows whether the unit was calculated with a belt
// drive ("Шкивы"). The method the properties window has chosen is the one
// the next run uses, so when that designation and the chosen method
// disagree (a belt drive saved and another method chosen, for instance after
// the list lost its added entries; or another drive saved and "Шкивы"
// chosen), the user is told which method the opened unit is calculated
// with. Nothing is changed.
void ReportOpenedDriveMethod(const Model& m, Prompt& prompt, const std::string& savedUnitName);

} // namespace qo
