#pragma once
// Number conventions used everywhere in the program:
// - a fractional value converted to a whole-number type rounds halves to even;
// - a value shown with a format pattern rounds halves away from zero;
// - Int is floor, Fix truncation;
// - a single-precision value as text has at most 7 significant digits and no
//   trailing zeros;
// - data sheets print numbers as the screen writes them, with a leading
//   blank (or minus) and a trailing blank (" 0.5 ");
// - texts in input boxes and the settings file use the system's decimal
//   separator; reading accepts "," and ".".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qo {

// Nearest whole value, halves to the even neighbour.
double RoundHalfEven(double v);
// Whole-number conversions with halves to even; out-of-range values saturate.
std::uint8_t CByte(double v);
std::int16_t CInt(double v);
std::int32_t CLng(double v);

inline double Int(double v) { return std::floor(v); }
inline double Fix(double v) { return std::trunc(v); }

// v rounded to `decimals` places, halves away from zero, as the decimal
// text of v (15 significant digits) shows it.
double RoundFormat(double v, int decimals);
// v rounded up to `decimals` places, so that a value above a step of that
// precision comes out as the next step; an excess within a millionth of v
// (single precision's noise: 0.1f, 4.6000004) is none.
inline constexpr double kSinglePrecisionNoise = 1e-6;
double RoundedUp(float v, int decimals);
// A need (a heater's required power, kW) as every surface states it: rounded
// up to the tenths the pages and sheets show, so that a need above a step
// never reads as that step, and the message, the page and the sheet state
// one figure. StatedNeed is the value an element keeps, NeedText its text.
inline constexpr int kNeedDecimals = 1;
float StatedNeed(double kW);
std::string NeedText(float kW);
// v shown with a pattern of `decimals` places ("0", "0.0", "0.00", ...),
// halves away from zero, with the system's decimal separator.
std::string Format(double v, int decimals);
// Format with a fixed separator (for files with a fixed format).
std::string FormatWith(double v, int decimals, char separator);

// A single-precision value as text: at most 7 significant digits, no
// trailing zeros ("3.3", "8", "-0.25"), with the system's decimal separator.
std::string SingleText(float v);
std::string SingleTextWith(float v, char separator);
// Powers listed as a message names them, in the given order: "7.5, 15, 22.5".
std::string PowerList(const std::vector<float>& powers);
// Any number as SingleText writes a single, without narrowing it first: a
// finite number beyond the single's range stays a finite number.
std::string ShortNumberText(double v);

// The print form of a number on data sheets: " 0.5 ", "-1.25 ", " 12 ".
std::string PrintNum(float v);

// The blanks a number may be written with: the space, the no-break space
// (U+00A0) and the narrow no-break space (U+202F), in UTF-8.
inline constexpr const char* kNumberBlanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
// The length in bytes of the blank that starts at byte `at`, 0 when none does.
std::size_t NumberBlankAt(const std::string& text, std::size_t at);
// The text with its digit-group marks taken out: a blank between two digits
// of a number's whole part ("2 500", "1 000 000") joins them, so that the
// number is read whole. Other blanks become spaces.
std::string JoinDigitGroups(const std::string& text);

// A number typed by the user: optional blanks, sign, digits (the whole part
// grouped by blanks or not) with "," or "." as the decimal separator, an
// optional exponent; nothing else. Empty or malformed text gives no value.
std::optional<double> ParseNumber(const std::string& text);
// The same converted to single precision; no value when the number lies
// outside the single range (it would overflow to infinity).
std::optional<float> ParseSingle(const std::string& text);
// The leading decimal number of a text (0 when there is none); accepts ","
// or "." and an exponent, and reads a whole part grouped by blanks whole.
double Val(const std::string& text);

// The system's decimal separator (set once at start-up from the locale).
char DecimalSeparator();
void SetDecimalSeparator(char separator);


} // namespace qo
