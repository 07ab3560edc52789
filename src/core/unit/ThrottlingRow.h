#pragma once
// The main window's throttling row of a sectional unit: the caption
// "Дорегулирование, Па" and the boxes of the two circuits.
#include "model/Model.h"

namespace qo {

// Shows the throttling the unit's run set its fans to: a circuit's box when
// its fan is throttled (ThrP not 0; the second circuit's only on a unit of
// two tiers), the caption with either; without a run (ThrP reset with its
// results) the row is hidden. `directDrive` false hides the row whatever
// ThrP holds (the fan page's captions of a drive that throttles nothing).
// The boxes stay disabled: they show a result, they take no typing. The
// other families show their throttling as they load and calculate: they are
// left alone.
void ShowThrottlingRow(Model& m, bool directDrive = true);

} // namespace qo
