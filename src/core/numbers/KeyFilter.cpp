#include "numbers/KeyFilter.h"

#include "numbers/Numbers.h"

namespace qo {

int FilterKeys(std::string& text, int caret, const std::function<bool(const std::string&)>& accept,
               const std::function<void()>& removed)
{
    while (!accept(text) && caret > 0 && caret <= static_cast<int>(text.size())) {
        // Remove the whole UTF-8 character before the caret.
        int start = caret - 1;
        while (start > 0 && (static_cast<unsigned char>(text[static_cast<std::size_t>(start)]) & 0xC0) == 0x80) --start;
        text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(caret - start));
        caret = start;
        if (removed) removed();
    }
    return caret;
}

bool IsNumberText(const std::string& text) { return ParseNumber(text).has_value(); }

} // namespace qo
