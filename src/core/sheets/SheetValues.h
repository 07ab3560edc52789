#pragma once
// What both central-unit sheets read of the unit and the main window: which
// streams they print, the power label of the printed circuits and the
// values the windows show.
#include <string>

#include "model/Model.h"

namespace qo {

// A unit of two streams prints the exhaust values beside the supply ones:
// two tiers without the reserve fan across them.
bool TwoStreams(const Model& m);

// The power row's label: the throttled power when a printed circuit is
// throttled (drive code 3), the main window's power label otherwise.
std::string PowerLabel(const Model& m, int langEng);

// The unit mass as the sheets print it: the main window's text rounded to
// a whole number ("" when it holds no number).
std::string WholeMass(const Model& m);

// The fan-selection method the properties window shows.
std::string SelectionMethod(const Model& m);

} // namespace qo
