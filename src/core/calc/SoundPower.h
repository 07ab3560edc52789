#pragma once
// Octave-band sound power of the fan of a sectional or insulated compact unit.
#include <memory>
#include <string>

#include "model/Model.h"
#include "platform/Catalogue.h"

namespace qo {

// Sound power of the fan of circuit CurSide, model `key` (its first two
// characters are the fan code) at speed x (rpm): the outlet spectrum of
// "Acoustics2" at the abscissa of the "Acoustics" speed band, interpolated;
// the inlet 2 dB below it; silencer sections and sides without a silencer
// attenuate inlet and outlet; the surroundings lose the casing loss. Bands
// are whole decibels, the totals (element 0) A-weighted. The lookup runs
// only during a calculation (InCalc set); a side without a fan section keeps
// the values read. A sectional unit reads the tables from DbMain; a compact
// unit opens the main catalogue and finds its fan (FanNo) by the series key.
// A channel fan (section code 57) reads the duct-line catalogue's "Acoustic"
// rows at the fan's static pressure FanRes3, during a calculation or not;
// a compact unit's channel fan radiates 7 dB less than its table.
// SoundKnown(CurSide) tells whether the lookup found the fan's data; a fan
// without them leaves the three rows empty (zero), and their readers show
// no levels.
void AcousticLw(Model& m, const std::string& key, float x);

// The fan-wheel sound tables the lookup reads ("Acoustics" and
// "Acoustics2"), read once by a caller that looks up many fans in a row; a
// table the catalogue lacks (or a file that does not open) is null, and a
// lookup finds no data in it.
struct WheelSoundTables {
    std::shared_ptr<Recordset> bands, spectra;
};

// The tables from where the lookup reads them: a sectional unit's DbMain,
// the main catalogue file for the other families.
WheelSoundTables ReadWheelSoundTables(Model& m);

// AcousticLw with the wheel tables read beforehand.
void AcousticLw(Model& m, const std::string& key, float x, const WheelSoundTables& tables);

} // namespace qo
