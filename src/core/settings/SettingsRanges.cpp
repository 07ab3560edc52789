#include "settings/SettingsRanges.h"

#include <algorithm>

#include "numbers/Numbers.h"

namespace qo {
namespace {

constexpr std::optional<int> kNone;

// In the window's order: the bounds of the window's own checks, no others,
// so that every settings file the window writes reads back whole.
const SettingsRange kRanges[] = {
    // Permitted throttling, Pa: OK refuses more than 400 ("Не более 400Па").
    {"Text17", kNone, 400},
    {"Text18", kNone, 400},
    // Permitted deviation of the delivered flow below and above the required
    // flow L, %: the band runs from L·(1 − min/100) to L·(1 + max/100). The
    // field validators bound them above only (the tooltips "Не более 90%",
    // "Не более 100%", "Не более 300%"); the selections walk the band's part
    // above 0 m3/h.
    {"Text3", kNone, 90},
    {"Text4", kNone, 100},
    // The deviations of the compact units have no check of their own.
    {"Text20", kNone, kNone},
    {"Text19", kNone, kNone},
    // Direct drive of sectional units.
    {"Text16", kNone, 300},
    {"Text15", kNone, 300},
    // Default design conditions, degC and %: the bounds of the window's field
    // validators, which the element windows use for the same values.
    {"Text2", -60, 20},
    {"Text5", 5, 100},
    {"Text7", 60, 160},
    {"Text6", 40, 90},
    {"Text11", 15, 35},
    {"Text10", 8, 35},
    {"Text13", 20, 80},
    // Cooler water and refrigerant, degC: boxes the user does not edit,
    // without a check of their own.
    {"Text8", kNone, kNone},
    {"Text9", kNone, kNone},
    {"Text12", kNone, kNone},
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
    return v && ParseSingle(text) && (!range.lower || *v >= *range.lower) && (!range.upper || *v <= *range.upper);
}

bool SettingsTextFits(std::string_view control, const std::string& text)
{
    if (const SettingsRange* range = SettingsRangeOf(control)) return InSettingsRange(*range, text);
    if (control.substr(0, 6) != "Text1_") return true;
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return characters <= kExecutorLineLength;
}

} // namespace qo
