#include "numbers/KeyFilter.h"

#include <gtest/gtest.h>

#include <string>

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

// A number box keeps no blank: a digit-group mark typed or pasted goes, the
// digits after it join the number, and the caret stays after what was typed.
TEST(KeyFilter, BlanksAreTakenOutSoThatTheNextDigitsAreKept)
{
    const std::string nbsp = "\xC2\xA0", narrow = "\xE2\x80\xAF";
    const struct {
        std::string before;
        int caret;
        std::string after;
        int caretAfter;
    } cases[] = {
        {"2 ", 2, "2", 1},                                  // the mark typed after a digit
        {"2 500", 5, "2500", 4},                            // pasted whole
        {"2" + nbsp + "500", 6, "2500", 4},                 // a no-break space is two bytes
        {"12" + narrow + "500", 8, "12500", 5},             // a narrow one three
        {"2 50", 2, "250", 1},                              // the caret inside, after the mark
        {" 25", 0, "25", 0},                                // a mark after the caret keeps it where it is
        {"2  x", 4, "2", 1},                                // what stays refused still goes
    };
    for (const auto& c : cases) {
        std::string text = c.before;
        EXPECT_EQ(FilterKeys(text, c.caret, IsNumberText), c.caretAfter) << c.before;
        EXPECT_EQ(text, c.after) << c.before;
    }
}

} // namespace
} // namespace qo
