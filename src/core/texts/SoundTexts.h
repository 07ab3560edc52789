#pragma once
// The note that stands in a row of sound levels that were not calculated: the
// fan has no sound data in the catalogue.
#include "texts/LangText.h"

namespace qo {

inline constexpr LangText kNoSoundData{"нет данных", "no data"};

} // namespace qo
