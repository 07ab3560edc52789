#pragma once
// Panel 1 of the main window's status bar while there are no valid results.
#include <string>

#include "model/Model.h"

namespace qo {

// The unit family as that panel names it: the caption of its family menu
// entry without its leading word, after two blanks (a blank alone when
// nothing follows the word). Reads the model only.
std::string FamilyInStatus(const Model& m);

// A family other than sectional units shows FamilyInStatus; sectional units
// leave the panel as it is.
void ShowFamilyInStatus(Model& m);

} // namespace qo
