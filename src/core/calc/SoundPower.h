#pragma once
// Octave-band sound power of a sectional unit's fan.
#include <string>

#include "model/Model.h"

namespace qo {

// Sound power of the fan of circuit CurSide, model `key` (its first two
// characters are the fan code) at speed x (rpm): the outlet spectrum of
// "Acoustics2" at the abscissa of the "Acoustics" speed band, interpolated;
// the inlet 2 dB below it; silencer sections and sides without a silencer
// attenuate inlet and outlet; the surroundings lose the casing loss. Bands
// are whole decibels, the totals (element 0) A-weighted. The lookup runs
// only during a calculation (InCalc set); a side without a fan section keeps
// the values read. The tables are read from DbMain; compact units read them
// from the main catalogue (Qo) by the key of their fan FanNo (CatInt column
// 1) in field 7 of "Acoustics", whose row gives the code.
void AcousticLw(Model& m, const std::string& key, float x);

} // namespace qo
