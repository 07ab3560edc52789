#include "numbers/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace qo {

namespace {

char gSeparator = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
T Saturate(double v)
{
    const double r = RoundHalfEven(v);
    if (std::isnan(r)) return 0;
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

std::string WithSeparator(std::string text, char separator)
{
    for (char& c : text) if (c == '.') c = separator;
    return text;
}

} // namespace

double RoundHalfEven(double v)
{
    // nearbyint rounds in the current mode, which is to-nearest-even.
    return std::nearbyint(v);
}

std::uint8_t CByte(double v) { return Saturate<std::uint8_t>(v); }
std::int16_t CInt(double v) { return Saturate<std::int16_t>(v); }
std::int32_t CLng(double v) { return Saturate<std::int32_t>(v); }

double RoundedUp(float v, int decimals)
{
    if (!std::isfinite(v)) return v;
    const double scaled = static_cast<double>(v) * std::pow(10.0, decimals);
    // An excess within a millionth is single precision's noise of a value
    // worked out to that step (4.6000004 kW is 4.6 kW), not a step more.
    return std::ceil(scaled - std::fabs(scaled) * kSinglePrecisionNoise) / std::pow(10.0, decimals);
}

float StatedNeed(double kW) { return static_cast<float>(RoundedUp(static_cast<float>(kW), kNeedDecimals)); }

std::string NeedText(float kW) { return Format(StatedNeed(kW), kNeedDecimals); }

double RoundFormat(double v, int decimals)
{
    if (!std::isfinite(v) || v == 0) return v;
    // Round the 15-digit decimal text of v, not its binary value, so that
    // 2.675 shows as 2.68 the way the user reads it.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v)); // d.dddddddddddddde+XX
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    const int kept = exponent + 1 + decimals; // digits left of the cut
    if (kept >= static_cast<int>(digits.size())) return v;
    if (kept < 0) return 0.0;
    std::string whole = digits.substr(0, kept);
    const bool up = digits[kept] >= '5';
    if (whole.empty()) whole = "0";
    // whole + up, as decimal text, then scaled back.
    if (up) {
        int k = static_cast<int>(whole.size()) - 1;
        while (k >= 0 && whole[k] == '9') whole[k--] = '0';
        if (k < 0) whole.insert(whole.begin(), '1');
        else ++whole[k];
    }
    const std::string text = whole + "e" + std::to_string(exponent + 1 - kept);
    const double r = std::strtod(text.c_str(), nullptr);
    return v < 0 ? -r : r;
}

std::string FormatWith(double v, int decimals, char separator)
{
    const double r = RoundFormat(v, decimals);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r == 0 ? 0.0 : r);
    return WithSeparator(buf, separator);
}

std::string Format(double v, int decimals) { return FormatWith(v, decimals, gSeparator); }

namespace {

// At most 7 significant digits, no trailing zeros, an exponent from 1e7 on
// and below 1e-7.
std::string ShortTextWith(double v, char separator)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    const double a = std::fabs(v);
    if (a >= 1e7 || a < 1e-7) {
        std::snprintf(buf, sizeof buf, "%.6E", v);
        std::string s = buf;
        const auto e = s.find('E');
        std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
        const char sign = exponent[0];
        exponent = exponent.substr(1);
        while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
        return WithSeparator(mantissa, separator) + "E" + sign + exponent;
    }
    std::snprintf(buf, sizeof buf, "%.7g", v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return WithSeparator(s, separator);
}

} // namespace

std::string SingleTextWith(float v, char separator) { return ShortTextWith(static_cast<double>(v), separator); }

std::string SingleText(float v) { return SingleTextWith(v, gSeparator); }

std::string ShortNumberText(double v) { return ShortTextWith(v, gSeparator); }

std::string PrintNum(float v)
{
    // The number reads as the screen writes it, a fraction below 1 with its
    // leading zero ("0.67"); the sign's place holds a blank for a positive one.
    const std::string s = SingleTextWith(v, '.');
    const bool negative = !s.empty() && s[0] == '-';
    return (negative ? "" : " ") + s + " ";
}

std::size_t NumberBlankAt(const std::string& text, std::size_t at)
{
    // Every blank starts with a space or a byte above ASCII: any other byte
    // starts none (the catalogue checks ask this of every byte they read).
    if (at < text.size() && text[at] != ' ' && static_cast<unsigned char>(text[at]) < 0x80) return 0;
    for (const char* blank : kNumberBlanks)
        if (text.compare(at, std::strlen(blank), blank) == 0) return std::strlen(blank);
    return 0;
}

std::string JoinDigitGroups(const std::string& text)
{
    std::string joined;
    joined.reserve(text.size());
    bool wholePart = true; // no separator, exponent mark or other character so far
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t blank = NumberBlankAt(text, i)) {
            const bool between = wholePart && !joined.empty() && IsDigit(joined.back()) && i + blank < text.size() &&
                                 IsDigit(text[i + blank]);
            if (!between) joined += ' ';
            i += blank;
            continue;
        }
        const char c = text[i++];
        if (!IsDigit(c) && c != '+' && c != '-') wholePart = false;
        joined += c;
    }
    return joined;
}

std::optional<double> ParseNumber(const std::string& text)
{
    std::string t = JoinDigitGroups(text);
    std::replace(t.begin(), t.end(), ',', '.');
    const std::size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) return std::nullopt;
    t.erase(t.find_last_not_of(' ') + 1);
    t.erase(0, b);
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const std::size_t start = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
        if (j == start) return std::nullopt;
        i = j;
    }
    if (i != t.size()) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

std::optional<float> ParseSingle(const std::string& text)
{
    const std::optional<double> v = ParseNumber(text);
    if (!v) return std::nullopt;
    const float single = static_cast<float>(*v);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

double Val(const std::string& grouped)
{
    // Only a decimal number counts: "inf", "nan" or "0x1A" at the start of
    // a text are no number here, although the C library would read them.
    const std::string text = JoinDigitGroups(grouped);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digits = true;
        else if ((c == '.' || c == ',') && !point) point = true;
        else break;
        number += c == ',' ? '.' : c;
    }
    if (!digits) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const std::size_t start = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
        if (j > start) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::string PowerList(const std::vector<float>& powers)
{
    std::string list;
    for (float p : powers) list += (list.empty() ? "" : ", ") + SingleTextWith(p, '.');
    return list;
}

char DecimalSeparator() { return gSeparator; }
void SetDecimalSeparator(char separator) { gSeparator = separator; }

} // namespace qo
