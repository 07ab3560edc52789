#include "numbers/Numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qo {
namespace {

TEST(Numbers, WholeNumberConversionRoundsHalvesToEven)
{
    struct Case { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
    EXPECT_EQ(CByte(254.5), 254);
    EXPECT_EQ(CByte(300), 255);
    EXPECT_EQ(CInt(1e9), 32767);
}

TEST(Numbers, IntFloorsAndFixTruncates)
{
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Fix(2.7), 2);
}

TEST(Numbers, FormatRoundsHalvesAwayFromZero)
{
    struct Case { double in; int decimals; const char* out; } cases[] = {
        {0.5, 0, "1"}, {1.5, 0, "2"}, {2.5, 0, "3"}, {-2.5, 0, "-3"}, {0.25, 1, "0.3"},
        {0.35, 1, "0.4"}, {2.675, 2, "2.68"}, {1.0005, 3, "1.001"}, {-0.04, 1, "0.0"},
        {12.0, 1, "12.0"}, {99.95, 1, "100.0"}, {0.049, 1, "0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatWith(c.in, c.decimals, '.'), c.out) << c.in;
    EXPECT_EQ(FormatWith(0.25, 1, ','), "0,3");
    EXPECT_DOUBLE_EQ(RoundFormat(18.25, 1), 18.3);
    EXPECT_DOUBLE_EQ(RoundFormat(-18.25, 1), -18.3);
}

// Rounding up: 0.1f lies a little above 0.1 in binary and still reads 0.1,
// as does 4.6000004, a need of 4.6 worked out in single precision; a
// ten-thousandth above 4.5 reads 4.6.
TEST(Numbers, RoundedUpTakesTheNextStepBeyondSinglePrecisionNoise)
{
    EXPECT_DOUBLE_EQ(RoundedUp(0.1f, 1), 0.1);
    EXPECT_DOUBLE_EQ(RoundedUp(4.5f, 1), 4.5);
    EXPECT_DOUBLE_EQ(RoundedUp(4.6000004f, 1), 4.6);
    EXPECT_DOUBLE_EQ(RoundedUp(4.5001f, 1), 4.6);
    EXPECT_DOUBLE_EQ(RoundedUp(4.51f, 1), 4.6);
    EXPECT_DOUBLE_EQ(RoundedUp(2.54f, 1), 2.6);
    EXPECT_DOUBLE_EQ(RoundedUp(159.99f, 0), 160);
    EXPECT_DOUBLE_EQ(RoundedUp(-0.25f, 1), -0.2);
}

// A need is stated at the tenths the pages show, rounded up; the figure an
// element keeps states itself again unchanged.
TEST(Numbers, ANeedIsStatedRoundedUpToTenths)
{
    EXPECT_EQ(NeedText(30.12f), "30.2");
    EXPECT_EQ(NeedText(12.03f), "12.1");
    EXPECT_EQ(NeedText(30.1f), "30.1");
    EXPECT_EQ(NeedText(22.5f), "22.5");
    EXPECT_FLOAT_EQ(StatedNeed(22.51), 22.6f);
    EXPECT_EQ(NeedText(StatedNeed(24.03)), "24.1");
}

TEST(Numbers, SingleTextHasSevenDigitsWithoutTrailingZeros)
{
    struct Case { float in; const char* out; } cases[] = {
        {3.3f, "3.3"}, {8.0f, "8"}, {-0.25f, "-0.25"}, {0.1f, "0.1"}, {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"}, {28.5f, "28.5"}, {0.0f, "0"}, {1e8f, "1E+08"},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleTextWith(c.in, '.'), c.out);
    EXPECT_EQ(SingleTextWith(28.5f, ','), "28,5");
}

// A sheet's number reads as the screen writes it: a fraction below 1 keeps
// its leading zero.
TEST(Numbers, PrintFormHasBlanksAndTheScreensDigits)
{
    EXPECT_EQ(PrintNum(0.5f), " 0.5 ");
    EXPECT_EQ(PrintNum(-0.5f), "-0.5 ");
    EXPECT_EQ(PrintNum(0.67f), " 0.67 ");
    EXPECT_EQ(PrintNum(-0.05f), "-0.05 ");
    EXPECT_EQ(PrintNum(12.0f), " 12 ");
    EXPECT_EQ(PrintNum(-1.25f), "-1.25 ");
}

TEST(Numbers, ParsingAcceptsEitherSeparator)
{
    EXPECT_EQ(ParseNumber("28,5"), 28.5);
    EXPECT_EQ(ParseNumber("28.5"), 28.5);
    EXPECT_EQ(ParseNumber(" -26 "), -26);
    EXPECT_EQ(ParseNumber("020"), 20);
    EXPECT_EQ(ParseNumber("1e3"), 1000);
    for (const char* bad : {"", " ", "abc", "1,2,3", "12a", "-", "1e"}) EXPECT_FALSE(ParseNumber(bad)) << bad;
    EXPECT_EQ(ParseSingle("28,5"), 28.5f);
    EXPECT_EQ(ParseSingle("3e38"), 3e38f);
    for (const char* overflow : {"1e39", "-9e99", "abc"}) EXPECT_FALSE(ParseSingle(overflow)) << overflow;
    EXPECT_EQ(Val("12,5 kg"), 12.5);
    EXPECT_EQ(Val("x"), 0);
    const struct {
        const char* text;
        double value;
    } leading[] = {{" -2.5", -2.5}, {"1e3x", 1000}, {"1e", 1}, {"2,5e-1", 0.25}, {"12", 12}, {"+7 kW", 7},
                   {"inf", 0},      {"nan", 0},     {"INFO", 0}, {"0x1A", 0},     {"-", 0},   {".", 0}};
    for (const auto& c : leading) EXPECT_EQ(Val(c.text), c.value) << c.text;
}

// A Russian engineer writes thousands apart: "2 500", with a space, a no-break
// space or a narrow no-break space. Such a number is read whole, by the
// parser and by Val alike; a blank anywhere else still ends the number.
TEST(Numbers, DigitGroupsSeparatedByBlanksAreOneNumber)
{
    const std::string nbsp = "\xC2\xA0", narrow = "\xE2\x80\xAF";
    const struct {
        std::string text;
        std::optional<double> parsed;
        double val;
    } cases[] = {
        {"2 500", 2500, 2500},
        {"2" + nbsp + "500", 2500, 2500},
        {"2" + narrow + "500", 2500, 2500},
        {"1 000 000", 1e6, 1e6},
        {"-12 500,5", -12500.5, -12500.5},
        {nbsp + "2 500" + narrow, 2500, 2500},  // blanks around the number, as around any number
        {"2 ", 2, 2},                           // a group begun: the number so far
        {"25 00", 2500, 2500},                  // groups of any length: what the box keeps is what was typed
        {"2  500", std::nullopt, 2},            // two blanks are no group mark
        {"1,5 5", std::nullopt, 1.5},           // only the whole part is grouped
        {"1e3 5", std::nullopt, 1000},
        {"- 5", std::nullopt, 0},
        {"2 500 kg", std::nullopt, 2500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.parsed) << c.text;
        EXPECT_EQ(Val(c.text), c.val) << c.text;
    }
    EXPECT_EQ(ParseSingle("12" + nbsp + "500"), 12500.0f);
}

} // namespace
} // namespace qo
