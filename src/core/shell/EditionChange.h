#pragma once
// The edition in force changes (the settings window's office list) while a
// unit is open in the main window.
#include "model/Model.h"

namespace qo {

// Applies the edition of the office now selected to the main window
// (StartProg) without losing the unit: the service-side, upper-side and view
// lists keep their entries, the family menu has the captions a start in the
// edition gives it (shell/StartProg.h), not the previous edition's, which
// the status would name, and the unit keeps its
// size where the new size list offers it, else takes the nearest size
// offered. When the edition
// itself changed (not only the office of one firm), the unit's motor and
// series tables become the new edition's, its results, computed from the
// previous edition's tables, are cleared, and its family option list, section
// table and designation follow the new edition. The edition is no change the user made
// to the unit: its unsaved-changes state stays. Before a unit is loaded only
// the lists are kept. A unit the new edition lacks keeps the edition it
// belongs to, and nothing changes (shell/SettingsOperations.h: the settings'
// OK replaces it or puts the office back).
void ApplyEditionToTheUnit(Model& m);

// The size list entry for unit size `size` in the sizes `offered` (smallest
// first): the same size where offered, else the nearest, the smaller of two
// equally near; -1 when none is offered.
int NearestSizeEntry(const std::vector<int>& offered, int size);

} // namespace qo
