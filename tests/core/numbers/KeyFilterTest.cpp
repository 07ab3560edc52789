#include "numbers/KeyFilter.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(KeyFilter, TakesBackCharactersBeforeTheCaretUntilTheTextIsANumber)
{
    const struct {
        const char* before;
        int caret;
        const char* after;
        int caretAfter;
        int removals;
    } cases[] = {
        {"12ab", 4, "12", 2, 2},         // a pasted tail goes character by character
        {"1ж5", 3, "15", 1, 1},          // a Cyrillic letter is one character of two bytes
        {"x", 1, "", 0, 1},              // an emptied box stays empty
        {"abc", 0, "abc", 0, 0},         // nothing before the caret: nothing to take back
        {"2,5", 3, "2,5", 3, 0},         // either separator is a number
    };
    for (const auto& c : cases) {
        std::string text = c.before;
        int removals = 0;
        EXPECT_EQ(FilterKeys(text, c.caret, IsNumberText, [&] { ++removals; }), c.caretAfter) << c.before;
        EXPECT_EQ(text, c.after) << c.before;
        EXPECT_EQ(removals, c.removals) << c.before;
    }
}

} // namespace
} // namespace qo
