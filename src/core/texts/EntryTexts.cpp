#include "texts/EntryTexts.h"

#include <cctype>

#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kValueHead{"Значение поля \"", "The value of \""};
const LangText kNumber{"\" должно быть числом", "\" must be a number"};
const LangText kWithin{" в пределах ", " within "};
const LangText kAtMost{" не более ", " of at most "};
const LangText kAllowed{" Допустимые значения: ", " Allowed values: "};
const LangText kAllowedAtMost{" Допустимые значения: не более ", " Allowed values: at most "};

bool DigitAt(std::string_view s, std::size_t i) { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); }

// The length of the number written at `at` (a sign, digits, and a fraction
// after a point or a comma); 0 when none starts there.
std::size_t NumberLength(std::string_view s, std::size_t at)
{
    std::size_t i = at;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (!DigitAt(s, i)) return 0;
    while (DigitAt(s, i)) ++i;
    if (i < s.size() && (s[i] == '.' || s[i] == ',') && DigitAt(s, i + 1))
        for (++i; DigitAt(s, i);) ++i;
    return i - at;
}

// The second bound of a range whose first bound ends at `at`: blanks, two or
// three points, blanks, a number; empty when it does not follow.
std::string_view UpperBoundAfter(std::string_view s, std::size_t at)
{
    std::size_t i = at;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    const std::size_t points = i;
    while (i < s.size() && s[i] == '.') ++i;
    if (i - points < 2 || i - points > 3) return {};
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i, NumberLength(s, i));
}

} // namespace

std::string NumberBoxText(std::string_view name, const NumberBounds& bounds, int langEng)
{
    std::string text = kValueHead.In(langEng) + std::string(name) + kNumber.In(langEng);
    if (bounds.lower && bounds.upper) text += kWithin.In(langEng) + *bounds.lower + "..." + *bounds.upper;
    else if (bounds.upper) text += kAtMost.In(langEng) + *bounds.upper;
    return text + "!";
}

std::string WithRangeText(std::string_view message, const NumberBounds& bounds, int langEng)
{
    std::string text(message);
    if (bounds.lower && bounds.upper) text += kAllowed.In(langEng) + *bounds.lower + "..." + *bounds.upper + ".";
    else if (bounds.upper) text += kAllowedAtMost.In(langEng) + *bounds.upper + ".";
    return text;
}

NumberBounds BoundsInHint(std::string_view hint)
{
    for (std::size_t at = 0; at < hint.size(); ++at) {
        const std::size_t length = NumberLength(hint, at);
        if (length == 0) continue;
        const std::string_view upper = UpperBoundAfter(hint, at + length);
        if (!upper.empty()) return {std::string(hint.substr(at, length)), std::string(upper)};
    }
    return {};
}

} // namespace qo
