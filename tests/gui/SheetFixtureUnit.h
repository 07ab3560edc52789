#pragma once
// The eighteen-section two-tier unit and the unit of short sections of the
// sheet tests with the values of a calculation, for the window tests (its own file: the fixtures of the
// core tests and of the run tests name their sections alike).
#include "model/Model.h"

namespace qo::test {

Model EighteenSectionSheetUnit();
Model NarrowSectionsSheetUnit();

} // namespace qo::test
