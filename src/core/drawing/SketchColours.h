#pragma once
// Palette colours of the unit and duct-line drawings.
#include "platform/Canvas.h"

namespace qo {

inline constexpr QbColor kBlack = QbColor::Black;
inline constexpr QbColor kGrey = QbColor::DarkGray;
inline constexpr QbColor kBlue = QbColor::LightBlue;
inline constexpr QbColor kGreen = QbColor::LightGreen;
inline constexpr QbColor kRed = QbColor::LightRed;

} // namespace qo
