#pragma once
// A unit calculated before the language changed shows its run again in the
// new language: the results are the same numbers, their texts (status,
// tables, designation, variant list) are set in the language of a run.
#include <array>
#include <string>

#include "model/Model.h"

namespace qo {

// The selection a unit shows: whether it shows one (valid, or with a
// problem in an element), the rows chosen in a compact unit's variant tables
// with their variants' names, and the line chosen in the variant list.
struct ShownSelection {
    bool shown = false;
    std::array<int, 2> rows{};
    std::array<std::string, 2> variants;
    int line = -1;
};

ShownSelection SelectionOf(const Model& m);

// Calculates the unit again, hidden (run/RunDriver.h, RunCalculatedUnitAgain),
// taking the variants `before` had: a compact unit's rows, when they list the
// same variants, and the variant list's line. Its messages are not shown
// again. False, the unit uncalculated, when the run does not come to that
// selection (a catalogue changed on the way).
bool ShowSelectionAgain(Model& m, const ShownSelection& before);

} // namespace qo
