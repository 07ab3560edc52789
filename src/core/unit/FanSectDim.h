#pragma once
// Length and mass of the fan sections once the fan of each circuit is chosen.
#include "model/Model.h"

namespace qo {

// Fan sections of codes 13 and 14 take 1100, 1625 or 2150 mm by the class of
// the selected wheel and the motor power; the longer ones take their mass
// from a table by unit size (other sections, and sizes without an entry,
// keep the catalogue mass). Updates the section table and the total mass
// (end elements included), lays the unit out again and redraws it.
void FanSectDim(Model& m);

// Whether the section at `position` is a fan section the run made longer
// than the catalogue's 1100 mm for its fan.
bool LengthenedForItsFan(const Model& m, int position);

// After a run sized the fan sections (FanSectionsSized), gives them the
// length and mass the catalogue gives them, as before the run: in the
// section table and the section list, with the total mass, the layout and
// the drawing. Fan sections already at the catalogue's length change
// nothing.
void CatalogueFanSections(Model& m);

} // namespace qo
