#pragma once
// The family option list Combo5 (a duct line's series, a monoblock's or
// compact unit's mounting) and the family whose entries it holds, which
// every fill of the list keeps beside it.
#include "model/Model.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"

namespace qo {

// Fills the list with the family's entries in the edition and language in
// force, keeps the family as the one it lists, and chooses its first entry
// with its handler. A family without entries leaves the list as it is.
void ShowFamilyOptions(Model& m, UnitFamily family);

// The list names the entries of the family it lists in the edition and
// language in force; the entry chosen stays. False when no family has
// filled it yet.
bool RenameFamilyOptions(Model& m);

// The series a duct line lists: under the settings' shape "both" its
// rectangular series, which the run of both shapes reads for its
// rectangular pass; otherwise the series of the shape the line runs in.
UnitFamily ListedSeries(DuctShape settings, DuctShape runs, UnitFamily rectangular);

} // namespace qo
