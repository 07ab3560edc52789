/*
 * Tests how BoundsInHint reads a number range from an entry hint, and how NumberBoxText words the
 * message for a number box. Each bound is kept as text exactly as written, with its sign, comma or
 * point.
 */
#include "texts/EntryTexts.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(EntryTexts, TheHintsRangeIsTakenAsItIsWritten)
{
    struct Case {
        const char* hint;
        const char* lower;
        const char* upper;
    };
    // Two or three dots join the bounds, with or without spaces around them; a number before the
    // range, as in "Этаж 2, 10..20", is passed over.
    const Case cases[] = {
        {"Температура воздуха на входе -60...20", "-60", "20"},
        {"-50...+20", "-50", "+20"},
        {"Температура воздуха на выходе 8..35", "8", "35"},
        {"Процент рециркуляции 0...100%", "0", "100"},
        {"Температура воздуха на выходе 5...100 (водян.)", "5", "100"},
        {"Расход 0,5...2.5", "0,5", "2.5"},
        {"Давление 1.5 ... 3", "1.5", "3"},
        {"Этаж 2, 10..20", "10", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const NumberBounds bounds = BoundsInHint(c.hint);
        EXPECT_EQ(bounds.lower, c.lower);
        EXPECT_EQ(bounds.upper, c.upper);
    }
}

TEST(EntryTexts, AHintWithoutTwoBoundsGivesNoRange)
{
    // None of these has two numbers joined by two or three dots, so both bounds come back empty.
    for (const char* hint : {"", "Температура вх. воздуха", "0...Па", "Обозначение", "1....2", "1.2", "-...5"}) {
        SCOPED_TRACE(hint);
        const NumberBounds bounds = BoundsInHint(hint);
        EXPECT_FALSE(bounds.lower);
        EXPECT_FALSE(bounds.upper);
    }
}

TEST(EntryTexts, TheMessageNamesTheBoxAndWhatItTakesInEitherLanguage)
{
    const NumberBounds range{"-60", "20"};
    EXPECT_EQ(NumberBoxText("Воздух: tвх", range, 0), "Значение поля \"Воздух: tвх\" должно быть числом в пределах -60...20!");
    EXPECT_EQ(NumberBoxText("Air: tin", range, 1), "The value of \"Air: tin\" must be a number within -60...20!");
    // Empty bounds end the message at "a number"; an upper bound alone gives "не более 400".
    EXPECT_EQ(NumberBoxText("Air: tin", {}, 1), "The value of \"Air: tin\" must be a number!");
    EXPECT_EQ(NumberBoxText("Дорегулирование", {std::nullopt, "400"}, 0),
              "Значение поля \"Дорегулирование\" должно быть числом не более 400!");
}

} // namespace
} // namespace qo
