#pragma once
// The designations the channel element pages show: built from the page's
// choice and the designation prefixes of the loaded series catalogue. "XX-XX"
// stands literally for the size part, which the pages do not fill in.
#include <string>

#include "model/Model.h"
#include "model/UnitFamily.h"

namespace qo {

// The first three characters of the series catalogue's designation cell
// (element code, size index, entry); fewer when the cell is shorter.
std::string DesignationPrefix(const Model& m, int code, int size, int entry);

// Damper with actuator 0..5: "OQ XX-XX" and "", " Z24", " Z220", " A24", " P24", " P220".
std::string DamperDesignation(int actuator);
// Filter of type 0..2 and class text: prefix, " (", class, ")".
std::string FilterDesignation(const Model& m, int type, const std::string& filterClass);
// Electric heater: prefix, " /", power text; water heater: its prefix alone.
std::string HeaterDesignation(const Model& m, bool electric, const std::string& power);
// Cooler: water "BYZ XX-XX", freon "CJD XX-XX".
std::string CoolerDesignation(bool freon);
// Silencer: prefix, " /", length text.
std::string SilencerDesignation(const Model& m, const std::string& length);
// Fan series: "VIR" on the round line, else "VOV" for the first series and "GIZ" for any other.
std::string SeriesDesignation(UnitFamily family, int seriesIndex);
std::string RecuperatorDesignation();
// Mixing box: the layout's code (its first three characters) and "XX-XX".
std::string MixingDesignation(const std::string& layout);

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int n);

} // namespace qo
