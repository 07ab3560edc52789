#include "platform/Cp1251.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(Cp1251, CyrillicRoundTripsByteForByte)
{
    const std::string text = "Настройка ЁёЙй №1 «tвх» — 28,5 °C";
    const std::string bytes = Utf8ToCp1251(text);
    // One byte per character: the code page holds every character above.
    EXPECT_EQ(bytes.size(), 33u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xCD); // Н
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 0xA8); // Ё
    EXPECT_EQ(static_cast<unsigned char>(bytes[11]), 0xB8); // ё
    EXPECT_EQ(Cp1251ToUtf8(bytes), text);
}

TEST(Cp1251, EveryDefinedByteRoundTrips)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, UnconvertibleCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xAD" "b"), "a?b");       // a CJK character
    EXPECT_EQ(Utf8ToCp1251("a\xF0\x9F\x98\x80" "b"), "a?b");   // an emoji (4 bytes)
    EXPECT_EQ(Utf8ToCp1251("a\xFF" "b"), "a?b");               // malformed UTF-8
    EXPECT_EQ(Utf8ToCp1251("ab\xD0"), "ab?");                  // truncated sequence at the end
    EXPECT_EQ(Cp1251ToUtf8("a\x98" "b"), "a?b");               // the undefined byte
    EXPECT_EQ(Utf8ToCp1251(""), "");
    EXPECT_EQ(Cp1251ToUtf8(""), "");
}

TEST(Cp1251, LongTextCrossesTheConversionBuffer)
{
    std::string text;
    for (int i = 0; i < 500; ++i) text += "Привет, ";
    EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251(text)), text);
    EXPECT_EQ(Utf8ToCp1251(text).size(), 500u * 8u);
}

} // namespace
} // namespace qo
