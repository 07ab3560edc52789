#pragma once
// The range of every number box of the settings window: the values its own
// checks take (the field validators and OK). The window's OK refuses a value
// outside it, its field validators take the focus back from one, and the
// settings file reader refuses it at its line; every box holds a number that
// single precision holds, since every reader converts the box to one. The
// calculations are safe for every value inside. The executor's lines have a
// length instead, which their boxes keep.
#include <string>
#include <string_view>

namespace qo {

struct SettingsRange {
    std::string_view control;
    int lower, upper; // inclusive
};

// The range of the box, or nullptr for a box without one (the executor lines).
const SettingsRange* SettingsRangeOf(std::string_view control);

// The text is a number within the range.
bool InSettingsRange(const SettingsRange& range, const std::string& text);

// The most characters an executor line ("Text1_0" .. "Text1_4") holds.
inline constexpr int kExecutorLineLength = 50;

// The box can hold the text: a number box a number within its range, an
// executor line at most kExecutorLineLength characters (UTF-8).
bool SettingsTextFits(std::string_view control, const std::string& text);

} // namespace qo
