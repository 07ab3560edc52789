#include "settings/SettingsRanges.h"

#include <algorithm>
#include <optional>

#include "numbers/Numbers.h"

namespace qo {
namespace {

// In the window's order. Every value inside keeps the flow bands, the
// throttling and the design conditions of the selections well within what
// their conversions hold.
const SettingsRange kRanges[] = {
    // Permitted throttling, Pa: the window's own limit ("Не более 400Па");
    // a negative throttling would refuse every duty point.
    {"Text17", 0, 400},
    {"Text18", 0, 400},
    // Permitted deviation of the delivered flow below and above the required
    // flow L, %: the band runs from L·(1 − min/100) to L·(1 + max/100). A
    // negative deviation would move the band's end past L; the upper limits
    // are the window's tooltips ("Не более 90%", "Не более 100%").
    {"Text3", 0, 90},
    {"Text4", 0, 100},
    {"Text20", 0, 90},
    {"Text19", 0, 100},
    // Direct drive of sectional units: above up to the tooltip's 300 %;
    // below at most 100 %, which already takes any flow down to 0 (more would
    // ask for negative flows).
    {"Text16", 0, 100},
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
    // Cooler water, degC: chilled water above freezing, below the warmest
    // cooler air outlet.
    {"Text8", 1, 30},
    {"Text9", 1, 30},
    // Refrigerant of a direct-expansion cooler, degC: evaporating
    // temperatures of air cooling, around the default 5.
    {"Text12", -20, 20},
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
    const std::optional<double> v = ParseNumber(text);
    return v && *v >= range.lower && *v <= range.upper;
}

bool SettingsTextFits(std::string_view control, const std::string& text)
{
    if (const SettingsRange* range = SettingsRangeOf(control)) return InSettingsRange(*range, text);
    if (control.substr(0, 6) != "Text1_") return true;
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return characters <= kExecutorLineLength;
}

} // namespace qo
