#pragma once
// What the sections are made of: element slots and designations, free areas
// and the fan sections of each circuit.
#include "model/Model.h"
#include "platform/CatalogueScan.h"

namespace qo {

// SecNElm and ElmName of positions 1..NSec from the section codes.
void ElmtChart(Model& m);

// Runs apply on every row of section or end element `code` of unit size
// `size` in the section table rs, in catalogue order (a later row's values
// overwrite an earlier one's).
void ForEachSectionRow(Recordset* rs, int code, int size, const RowAction& apply);

// Free area of every element slot from the catalogue rows of `size`
// (ElmArea, AreaFan); returns the smallest free area of the unit and keeps it
// in AreaMin. The minimum starts from the first area found (0 when none is
// found); in a sectional unit the two-tier section never takes part in it.
float Fmin(Model& m, int size);

// FanPos of each circuit (the last fan section of the circuit) and FanCount.
void chkFan(Model& m);

} // namespace qo
