#pragma once
// Invalidation of results after any change of the unit or its inputs.
#include "model/Model.h"

namespace qo {

// Clears the valid-results flag and returns the drawing to the side view.
// Unless the properties window is switching a section tab or an element
// page, also: enables Save and Run (menu, toolbar, the properties window's
// unit button), marks the unit changed (unit/UnsavedChanges.h) and disables
// the acoustics; shows "Расчёт не был проведён!"
// ("Stop!") in red; clears the fan chart area to the edition's back colour
// and logo and, when there were valid results, asks the unit and duct-line
// drawings to be painted again;
// clears the properties window's chart box to the logo and its section,
// fan, motor and coil result labels; clears the running flag, the result
// boxes of both sides,
// the pressure-drop columns of the section table (unless windows are being
// filled), the drive codes and pressure drops, the first side's speed,
// pressure and sound totals; then by family: a sectional unit resets the
// throttling boxes, the element composition and fan models, shows its
// designation without fan and motor and the velocities of the entered flows
// in the coil and fan sections; a channel unit empties its throttling box,
// shows its family in the status bar and keeps only the table headers; a
// compact unit resets its size, throttling and velocity boxes, variant tables
// and mounting and shows the supply fan as its designation. Last the
// variant list is emptied and the project date becomes now.
//
// A sectional unit's air-flow box that is not a number ends the invalidation
// at that side's velocities: the boxes of that side keep their texts and the
// project date stays.
void DataCh(Model& m);

// Empties the columns of the section table that a run fills: the pressure
// drops (7) and the streams (8).
void ClearTableResults(Model& m);

} // namespace qo
