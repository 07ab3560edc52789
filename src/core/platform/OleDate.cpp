/*
 * Converts between calendar dates and project-file dates by way of day counts from 1 January 1970,
 * using the 400-year-era civil calendar algorithm. The date texts split a date into its parts and
 * round its fraction of a day to the second.
 */
#include "platform/OleDate.h"

#include <cmath>
#include <cstdio>

namespace qo {
namespace {

constexpr long kDaysFrom1899To1970 = 25569;

// Days since 1 January 1970 of a civil date.
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    // January and February count as the end of the year before, so that a leap day falls last in
    // its year and the day of the year needs no leap test.
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// The civil date of a day count since 1 January 1970.
void CivilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe) + static_cast<int>(era * 400) + (m <= 2 ? 1 : 0);
}

struct DateParts {
    int y = 1899, m = 12, d = 30, hh = 0, mm = 0, ss = 0;
};

DateParts Split(double oleDate)
{
    DateParts p;
    // A non-finite date, or one more than 3 000 000 days from the start either way, gives the
    // default parts, 30.12.1899 00:00:00, rather than overflowing the day count.
    if (!std::isfinite(oleDate) || std::fabs(oleDate) > 3.0e6) return p;
    // Floor rather than truncation, so that a negative date such as -0.25 is day -1 at 18:00
    // (fraction 0.75, 64800 s).
    const double day = std::floor(oleDate);
    // Rounding may reach a whole day: 0.999999 gives 86399.91 s, rounded to 86400, which becomes
    // 00:00:00 of the next day.
    long seconds = std::lround((oleDate - day) * 86400.0);
    long days = static_cast<long>(day) - kDaysFrom1899To1970;
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    CivilFromDays(days, p.y, p.m, p.d);
    p.hh = static_cast<int>(seconds / 3600);
    p.mm = static_cast<int>(seconds / 60 % 60);
    p.ss = static_cast<int>(seconds % 60);
    return p;
}

} // namespace

double OleDateFromTime(std::time_t t)
{
    std::tm local{};
    // The calendar day and clock time are those of the local time zone, not UTC.
    localtime_r(&t, &local);
    const long days = DaysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                                    static_cast<unsigned>(local.tm_mday));
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return static_cast<double>(days + kDaysFrom1899To1970) + seconds / 86400.0;
}

double OleDateNow() { return OleDateFromTime(std::time(nullptr)); }

std::string ShortDateText(double oleDate)
{
    const DateParts p = Split(oleDate);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", p.d, p.m, p.y);
    return text;
}

std::string DateTimeText(double oleDate)
{
    const DateParts p = Split(oleDate);
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", p.d, p.m, p.y, p.hh, p.mm, p.ss);
    return text;
}

} // namespace qo
