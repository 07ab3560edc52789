#pragma once
// The sound power levels of a duct line or monoblock unit that the acoustic
// calculation leaves for its window and the data sheets.
#include <array>
#include <optional>

namespace qo {

// One row of levels, dB: [1] the A-weighted total in dB(A), [2] the total,
// [3]..[10] the octave bands 63..8000 Hz; [0] unused.
using SoundRow = std::array<float, 11>;

// Octave bands of a row: indexes 3..10.
inline constexpr int kFirstBand = 3, kLastBand = 10;

// The three rows of levels of one fan.
struct SoundRows {
    SoundRow inlet{}, outlet{}, surroundings{}; // at the fan inlet, the fan outlet, into the surroundings
};

struct AcousticLevels {
    // None when no levels were calculated: before the first calculation, or
    // for a fan without sound data in its series; the window and the sheets
    // then show "нет данных" ("no data") instead of levels.
    std::optional<SoundRows> rows;
    bool inletShown = true; // the round line has no inlet row
    // The band of 63 Hz is a table value outside the totals (second rectangular line).
    bool band63InTotals = true;
};

} // namespace qo
