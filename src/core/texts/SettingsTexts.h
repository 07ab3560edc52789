#pragma once
// The texts of the settings window's refusals: the name of each number box as
// its captions read (frame, row, column) and the message of a value outside
// the box's range, in Russian and English.
#include <optional>
#include <string>
#include <string_view>

namespace qo {

// The box's name in the language (0 Russian, 1 English); "" for a name the
// table does not hold.
std::string SettingsBoxName(std::string_view control, int langEng);

// "The value of "<name>" must be a number within <lower>...<upper>!", "... a
// number of at most <upper>!" without a lower bound, "... a number!" without
// bounds (no range is bounded below only).
std::string SettingsRangeText(std::string_view control, std::optional<int> lower, std::optional<int> upper, int langEng);

// "The text of "<name>" cannot be kept: ..." naming the characters of the
// box that the settings file's code page (Windows-1251) has no place for.
std::string SettingsCodePageText(std::string_view control, const std::string& characters, int langEng);

} // namespace qo
