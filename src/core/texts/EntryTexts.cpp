#include "texts/EntryTexts.h"

#include <regex>

#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kValueHead{"Значение поля \"", "The value of \""};
const LangText kNumber{"\" должно быть числом", "\" must be a number"};
const LangText kWithin{" в пределах ", " within "};
const LangText kAtMost{" не более ", " of at most "};
const LangText kAllowed{" Допустимые значения: ", " Allowed values: "};
const LangText kAllowedAtMost{" Допустимые значения: не более ", " Allowed values: at most "};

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
    static const std::regex kRange(R"(([-+]?\d+(?:[.,]\d+)?)\s*\.{2,3}\s*([-+]?\d+(?:[.,]\d+)?))");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_search(hint.begin(), hint.end(), found, kRange)) return {};
    return {found[1].str(), found[2].str()};
}

} // namespace qo
