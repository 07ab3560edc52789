#pragma once
// The heating lists of the humidifier page.
#include "model/Model.h"

namespace qo {

// Rebuilds the first-heating list view.props.Combo9 (water-heater sections before
// the humidifier) and the second-heating list view.props.Combo10 (at or after it):
// "Нет", then the positions as digits. Selects nothing.
void chkHeaters(Model& m);

} // namespace qo
