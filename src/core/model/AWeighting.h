#pragma once
// The A-weighting of the octave bands: what the level of each band counts
// in a level in dB(A). Read by the fan sound of the sectional and compact
// units and by the acoustic calculation of the duct lines and monoblocks.
#include <array>
#include <cstddef>

namespace qo {

// The octave bands 63, 125, 250, 500, 1000, 2000, 4000 and 8000 Hz, dB.
inline constexpr std::array<float, 8> kAWeightOfOctave{-26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};

// The weighting of octave band `band`, counted from 0 at 63 Hz.
constexpr float AWeightOfOctave(int band) { return kAWeightOfOctave.at(static_cast<std::size_t>(band)); }

} // namespace qo
