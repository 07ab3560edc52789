/*
 * Tests whether a code lies in a text list of numbers and ranges by scanning the list left to
 * right.
 */
#include "unit/CodeList.h"

#include <cctype>

namespace qo {

namespace {

int ReadNumber(std::string_view list, std::size_t& pos)
{
    int value = 0;
    while (pos < list.size() && std::isdigit(static_cast<unsigned char>(list[pos])))
        value = value * 10 + (list[pos++] - '0');
    return value;
}

} // namespace

bool InCodeList(std::string_view list, int code)
{
    std::size_t pos = 0;
    while (pos < list.size()) {
        // Anything that does not start a number (blanks, commas, a stray '-') is stepped over, so
        // "-3" reads as 3, and an empty list gives false.
        if (!std::isdigit(static_cast<unsigned char>(list[pos]))) {
            ++pos;
            continue;
        }
        const int from = ReadNumber(list, pos);
        int to = from;
        if (pos < list.size() && list[pos] == '-') {
            ++pos;
            // In "1-3 5", code 2 meets from 1 and to 3 and matches. "5-" with no number after it
            // gives the range 5..0, which matches nothing.
            to = ReadNumber(list, pos);
        }
        if (code >= from && code <= to) return true;
    }
    return false;
}

} // namespace qo
