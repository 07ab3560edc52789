#pragma once
// Invalidation of results after any change of the unit or its inputs.
#include "model/Model.h"

namespace qo {

// Why the results are no longer valid: the user changed the unit, or the
// program recalculates or reloads it (a run, a window filling its lists
// again) without changing anything Save keeps.
enum class Invalidation { UserChange, Recalculation };

// Clears the valid-results flag and returns the drawing to the side view.
// Unless the properties window is switching a section tab or an element
// page, also: offers Save and enables Run (menu, toolbar, the properties
// window's unit button), marks the unit changed (unit/UnsavedChanges.h) when
// the user changed it, ends a run's wait for its supply pick, giving the
// controls it held back (unit/SupplyPickWait.h), and disables
// the acoustics; shows "Расчёт не был проведён!"
// ("Stop!") in red; clears the fan chart area to the edition's back colour
// and logo and, when there were valid results, asks the unit and duct-line
// drawings to be painted again;
// enables the properties window's Calculate button; clears the running flag,
// gives fan sections that a run sized the catalogue's length and mass again
// (CatalogueFanSections) and clears every result of the run with everything
// the windows show of it (ClearRunResults); then by family: a sectional
// unit starts the first side's speed again at the shown wheel's top speed,
// resets the throttling boxes and the element composition, shows its
// designation without fan and motor and
// the velocities of the entered flows in the coil and fan sections; a
// channel unit empties its throttling box, shows its family in the status
// bar and keeps only the table headers; a compact unit resets its size,
// throttling and velocity boxes, variant tables and mounting, rebuilds its
// section table without a chosen variant and shows the supply fan as its
// designation; the axial fans show their family in the status bar. Last
// the project date becomes now.
//
// A sectional unit's air-flow box that is not a number ends the invalidation
// at that side's velocities: the boxes of that side keep their texts and the
// project date stays.
// Every caller says why: a run's own invalidation is never a user change.
void DataCh(Model& m, Invalidation why);

// The element calculation leaves in ElmRows the row count it chose for a
// coil (or the size variant, and 0 for the other elements): a result, which
// the designation and the section drops read. This sets them to 0 again;
// only a mixing element's entry, its recirculation share, is the user's and
// stays. The invalidation does so once the calculation worked since the last
// reset or a project was opened (an opened unit keeps the rows its file
// holds until its first change), the sectional run always, as it chooses
// them again.
void ForgetChosenRows(Model& m);

} // namespace qo
