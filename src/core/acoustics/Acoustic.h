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
// (UstSizeByFan). Nothing without valid results, without a selected variant
// or in another family; no rows of levels when the fan names no row of the
// sound table or a row the series does not fill.
std::optional<AcousticLevels> AcousticCalc(Model& m);

// The acoustic command (mnuAcoustic): puts the levels into the acoustic
// window's values (view.acoustic), none when nothing was calculated, and
// tells whether the window is to be shown (a calculation was made, and no
// data sheet prints).
bool mnuAcoustic_Click(Model& m);

} // namespace qo
