#pragma once
// Special positions of the unit and its two-tier flag.
#include "model/Model.h"

namespace qo {

// Records PosRec (two-tier section, or the code-45 section when there is no
// other), Pos45, PosResFan, PosHum and PosMix (last occurrence of each), sets
// TwoTier and shows or hides the main window's controls of the second air
// side. A unit of one section has no special positions and one tier. A unit
// without a humidifier has the automatic humidification box cleared.
void chkRecup(Model& m);

} // namespace qo
