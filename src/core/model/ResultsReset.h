#pragma once
// The end of a run's validity: every result part of the model
// (model/RunResults.h) and everything the windows show of them (the main
// window's result boxes, the variant list, the section table's result
// columns, the fan charts, the acoustic levels and the properties window's
// result controls) are emptied at once.
#include "model/MainWindowState.h"

namespace qo {

struct Model;

// Whether a text box of the main window of that kind (ForEachMainBox) shows
// a result of the run: the result boxes, and the length and mass of a series
// unit (a sectional unit's are the catalogue's).
bool ShowsRunResult(const Model& m, MainBox kind);

// Ends the validity of the results and empties every result of the last
// run (ResultParts; the working flows become the entered flows again) and
// everything the windows show of them: the result boxes of the main window
// (those ForEachMainBox lists that ShowsRunResult names), the variant list,
// the result columns of the section table (unless windows are being
// filled), the fan chart and acoustic levels, and the properties window's
// chart box (back to the logo), its result controls and the values worked
// out from the flows of before (ForEachPropControl's roles Result and
// Derived). The invalidation and the family switch (and so Open
// and New) call it.
void ClearRunResults(Model& m);

// Empties the columns of the section table that a run fills: the pressure
// drops (7) and the streams (8).
void ClearTableResults(Model& m);

} // namespace qo
