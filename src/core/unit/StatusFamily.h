#pragma once
// Panel 1 of the main window's status bar while there are no valid results.
#include "model/Model.h"

namespace qo {

// A family other than sectional units shows the caption of its family menu
// entry without its leading word, after two blanks (a blank alone when
// nothing follows the word); sectional units leave the panel as it is.
void ShowFamilyInStatus(Model& m);

} // namespace qo
