#pragma once
// Adding the sections marked in the catalogue window to the unit: appended
// on their tier, replacing the fan section or the two-tier section in place,
// or rebuilding the unit around the reserve fan with damper.
#include "catalogue/CatalogueHost.h"
#include "catalogue/SectionCatalogue.h"
#include "platform/Prompt.h"

namespace qo {

// Gives the section at position NSec provisional x extents on `tier`
// (0 lower, 1 upper, 2 both: then it also becomes PosRec), behind the
// sections before it.
void SecPosX(Model& m, int tier);

// The "Да" button: adds the marked sections of the three trees, at most 18
// positions in all, then renumbers the elements, finds the fan and special
// positions again, invalidates the results and redraws the unit. The
// end-element options stay where the new unit still takes them. With
// nothing marked the unit and its results stay as they are. Returns
// whether anything was marked to add.
bool AddMarkedSections(Model& m, Prompt& prompt, SectionCatalogue& s, CatalogueHost& host);

} // namespace qo
