#include "settings/SettingsRanges.h"

#include <algorithm>

#include "numbers/Numbers.h"

namespace qo {
namespace {

// In the window's order: the bounds of the window's own checks, which the
// settings file reader keeps too, so that every settings file the window
// writes reads back whole and no value the window would refuse reaches a
// calculation.
const SettingsRange kRanges[] = {
    // Permitted throttling, Pa: OK refuses a value outside 0...400 ("Не более
    // 400Па"); the selections take a variant whose surplus lies within it.
    {"Text17", 0, 400},
    {"Text18", 0, 400},
    // Permitted deviation of the delivered flow below and above the required
    // flow L, %: the band runs from L·(1 − min/100) to L·(1 + max/100), and a
    // negative deviation would put L itself outside it. The tooltips bound
    // them above ("Не более 90%", "Не более 100%", "Не более 300%").
    {"Text3", 0, 90},
    {"Text4", 0, 100},
    // The compact units' band, with the same tooltips.
    {"Text20", 0, 90},
    {"Text19", 0, 100},
    // Direct drive of sectional units.
    {"Text16", 0, 300},
    {"Text15", 0, 300},
    // Default design conditions, degC and %: the bounds of the window's field
    // validators, which the element windows use for the same values.
    {"Text2", -60, 20},
    {"Text5", 5, 100},
    {"Text7", 60, 160},
    {"Text6", 40, 90},
    {"Text11", 15, 35},
    {"Text10", 8, 35},
    {"Text13", 20, 80},
    // Cooler water and refrigerant, degC: boxes the user cannot edit, so only
    // the file or the defaults fill them; the range the element pages give
    // the cooler's water ("0...30").
    {"Text8", 0, 30},
    {"Text9", 0, 30},
    {"Text12", 0, 30},
    // Share of return air in a mixing section, %.
    {"Text14", 0, 100},
};

} // namespace

const SettingsRange* SettingsRangeOf(std::string_view control)
{
    for (const SettingsRange& r : kRanges)
        if (r.control == control) return &r;
    return nullptr;
}

bool InSettingsRange(const SettingsRange& range, const std::string& text)
{
    // The bounds hold for the number as typed, as the validators test it.
    const std::optional<double> v = ParseNumber(text);
    return v && ParseSingle(text) && *v >= range.lower && *v <= range.upper;
}

bool SettingsTextFits(std::string_view control, const std::string& text)
{
    if (const SettingsRange* range = SettingsRangeOf(control)) return InSettingsRange(*range, text);
    if (control.substr(0, 6) != "Text1_") return true;
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return characters <= kExecutorLineLength;
}

} // namespace qo
