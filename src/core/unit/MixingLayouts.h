#pragma once
// The mixing layouts of a duct line's mixing section, as the element
// properties window lists them; each text begins with its two-character
// layout code ("N1" .. "N3", "P1" .. "P3").
#include <string>
#include <vector>

#include "model/Model.h"

namespace qo {

// Floor layouts for the first entry of the main window's series list,
// ceiling ones otherwise, in the interface language.
std::vector<std::string> MixingLayouts(const Model& m);

// The layout code of entry `index` of that list; empty for an index outside it.
std::string MixingLayoutCode(const Model& m, int index);

} // namespace qo
