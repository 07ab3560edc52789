#pragma once
// The acoustic calculation of a duct line or monoblock unit: the octave-band
// sound power of the fan chosen in the variant list at its inlet, its outlet
// and into the surroundings, from the series' sound table, less what the
// casing, the other elements and the silencers of the line take.
#include <optional>

#include "model/AcousticLevels.h"
#include "model/Model.h"

namespace qo {

// The levels of the variant selected in List2 (families 1, 3, 6 and 7, with
// valid results). Sets FanNo to the sound-table row used and, when a
// silencer of a rectangular line or monoblock needs its duct size, ChanSize
// (UstSizeByFan). No levels without valid results, without a selected
// variant, in another family, or when the fan names no row of the table.
std::optional<AcousticLevels> AcousticCalc(Model& m);

// The acoustic command (mnuAcoustic): puts the levels into the acoustic
// window's values (view.acoustic) and tells whether the window is to be
// shown (not while a data sheet prints). Without levels it does nothing.
bool mnuAcoustic_Click(Model& m);

} // namespace qo
