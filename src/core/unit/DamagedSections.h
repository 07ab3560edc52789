#pragma once
// The section tables of a unit whose catalogue file holds damage: nothing
// read of it is shown.
#include <string>

#include "model/Model.h"

namespace qo {

// True when catalogue file `name` ("Qo", "JXO"), which the unit's section
// rows come from, is there but holds damage (platform/CatalogueVerdict.h);
// then both section grids keep their headers only, the face velocity, length
// and mass boxes and the designation are empty and the unit drawing is
// painted again without the unit. False, and nothing changed but the mark,
// when the file is whole (or not there, which its loader names).
bool ShowNoDamagedSections(Model& m, const std::string& name);

} // namespace qo
