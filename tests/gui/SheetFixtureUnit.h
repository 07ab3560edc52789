#pragma once
// The eighteen-section two-tier unit of the sheet tests with the values of
// a calculation, for the window tests (its own file: the fixtures of the
// core tests and of the run tests name their sections alike).
#include "model/Model.h"

namespace qo::test {

Model EighteenSectionSheetUnit();

} // namespace qo::test
