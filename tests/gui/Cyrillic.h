#pragma once
// Whether a text holds a Cyrillic letter: what of a window or sheet is
// still in Russian.
#include <string>

namespace qo::test {

inline bool HasCyrillic(const std::string& text)
{
    // Cyrillic letters are U+0400..U+04FF: lead bytes 0xD0..0xD3 in UTF-8.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

} // namespace qo::test
