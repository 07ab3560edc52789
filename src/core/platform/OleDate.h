#pragma once
// Dates as project files keep them: days since 30 December 1899 with the
// time of day as the fraction, in local time.
#include <ctime>
#include <string>

namespace qo {

// The dates the date texts write, those of the years 100 to 9999: from
// 1 January 100 up to (not including) 1 January 10000.
inline constexpr double kFirstOleDate = -657434, kEndOleDate = 2958466;

// The local date and time of a moment.
double OleDateFromTime(std::time_t t);
// The local date and time now.
double OleDateNow();
// Text of a date: "dd.mm.yyyy" (the short date form), and with the time
// "dd.mm.yyyy hh:mm:ss".
std::string ShortDateText(double oleDate);
std::string DateTimeText(double oleDate);

} // namespace qo
