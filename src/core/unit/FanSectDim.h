#pragma once
// Length and mass of the fan sections once the fan of each circuit is chosen.
#include <array>

#include "model/Model.h"

namespace qo {

// Fan sections of codes 13 and 14 take 1100, 1625 or 2150 mm by the class of
// the selected wheel and the motor power; the longer ones take their mass
// from a table by unit size (other sections, and sizes without an entry,
// keep the catalogue mass). Updates the section table and the total mass
// (end elements included), lays the unit out again and redraws it.
void FanSectDim(Model& m);

// After a run sized the fan sections (FanSectionsSized), gives them the
// length and mass the catalogue gives them, as before the run: in the
// section table and the section list, with the total mass, the layout and
// the drawing. Fan sections already at the catalogue's length change
// nothing.
void CatalogueFanSections(Model& m);

// A unit opened from a file, laid out with the catalogue's lengths, and the
// x starts `saved` its sections were saved with. The file keeps no lengths,
// but where a run had given the fan sections their fans' length the
// sections after them start where that length ends: the fan sections then
// take the lengths of 1100, 1625 or 2150 mm by circuit (and the mass of a
// long section) with which the unit lies as it was saved, so that Save then
// Open moves no section. A unit lying so with the catalogue's lengths, or
// with none of the run's, keeps the catalogue's. The lengths hold as a
// run's do, until a change invalidates the unit (CatalogueFanSections).
void FanSectionsAsSaved(Model& m, const std::array<float, 21>& saved);

} // namespace qo
