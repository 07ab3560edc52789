#pragma once
// The notes that tell the user which fan-selection method a sectional unit
// will be calculated with, where it is not the method the user last saw.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// A project file keeps no fan-selection method; the unit's designation it
// keeps (its unit name, as far as its field holds it whole) shows whether
// the unit was calculated with a belt drive ("Шкивы"). The method the properties window has chosen is the one
// the next run uses, so when that designation and the chosen method
// disagree (a belt drive saved and another method chosen, for instance after
// the list lost its added entries; or another drive saved and "Шкивы"
// chosen), the user is told which method the opened unit is calculated
// with. Nothing is changed.
void ReportOpenedDriveMethod(const Model& m, Prompt& prompt, const std::string& savedUnitName);

// The properties window's list, filled again (each showing of the settings
// window does it), drops the added methods: when "Шкивы" was chosen before
// (`beltDriveBefore`) and is no longer, the user is told which method a
// sectional unit is calculated with from now on.
void ReportDroppedBeltDrive(const Model& m, Prompt& prompt, bool beltDriveBefore);

// Whether the properties window has "Шкивы" chosen.
bool BeltDriveChosen(const Model& m);

} // namespace qo
