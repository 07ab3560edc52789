/*
 * Cleans number-box text: DropBlanks removes every blank NumberBlankAt finds and moves the caret
 * back by the blank bytes before it, and FilterKeys runs it first, then deletes UTF-8 characters
 * before the caret until `accept` passes or none is left before the caret.
 */
#include "numbers/KeyFilter.h"

#include "numbers/Numbers.h"

#include <algorithm>

namespace qo {

int DropBlanks(std::string& text, int caret)
{
    std::string kept;
    int keptCaret = caret;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t blank = NumberBlankAt(text, i);
        if (blank == 0) {
            kept += text[i++];
            continue;
        }
        // Only the blank bytes before the caret count: in "2 500" with caret 5, the blank at 1
        // shifts it by min(1, 4) = 1, to 4.
        if (static_cast<int>(i) < caret) keptCaret -= static_cast<int>(std::min<std::size_t>(blank, static_cast<std::size_t>(caret) - i));
        i += blank;
    }
    text = kept;
    return keptCaret;
}

std::string WithoutBlanks(std::string text)
{
    DropBlanks(text, 0);
    return text;
}

int FilterKeys(std::string& text, int caret, const std::function<bool(const std::string&)>& accept,
               const std::function<void()>& removed)
{
    caret = DropBlanks(text, caret);
    // A caret past the text's end stops the loop at once, leaving the text refused.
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
