#pragma once
// What both central-unit sheets read of the unit and the main window: which
// streams they print, the power label of the printed circuits and the
// values the windows show.
#include <string>

#include "model/Model.h"
#include "sheets/SheetWriter.h"

namespace qo {

// A unit of two streams prints the exhaust values beside the supply ones:
// two tiers without the reserve fan across them.
bool TwoStreams(const Model& m);

// The power row's label: the throttled power when a printed circuit is
// throttled (drive code 3), the main window's power label otherwise.
std::string PowerLabel(const Model& m, int langEng);

// The unit mass as the sheets print it: the main window's text rounded to
// a whole number ("" when it holds no number).
std::string WholeMass(const Model& m);

// The fan-selection method the properties window shows.
std::string SelectionMethod(const Model& m);

// The rows of the sheets' acoustic tables, each with its own stream's
// levels, as the fan chart and the acoustic window give them: the fan's
// discharge the outlet levels, its inlet the inlet levels, then the levels
// radiated into the surroundings. Labels of the one-page sheet (Russian and
// English) and of the two-page sheet.
struct SoundTableRow {
    const char* onePageRu;
    const char* onePageEn;
    const char* twoPage;
    CircuitData::PerSide<CircuitData::Bands> CircuitData::*levels;
};
inline constexpr SoundTableRow kSoundTableRows[] = {
    {"Нагн., dB", "Out., dB", "Нагн., дБ", &CircuitData::SndOut},
    {"Всас., дБ", "In., dB", "Всас., дБ", &CircuitData::SndIn},
    {"Окр., дБ", "Sur., dB", "Окр., дБ", &CircuitData::SndSur},
};
// The acoustic tables' band header over a stream's levels, Russian and English.
inline constexpr const char* kSoundBandHeader[] = {"125   250  500   1k     2k    4k     8k  L, дБ(A)",
                                                   "125   250  500   1k     2k    4k     8k  L, dB(A)"};

// Level k (0 the total, 3..9 the bands) of stream `side` in a row of the
// acoustic tables, printed at the writer's place: the number, or for a fan
// without sound data (SoundKnown) "нет данных" in place of the first band
// and nothing elsewhere; nothing at all while the results are not valid.
SheetWriter& SoundLevel(SheetWriter& w, const Model& m, const SoundTableRow& row, int side, int k);

} // namespace qo
