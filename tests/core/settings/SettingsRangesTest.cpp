// Every number box of the settings window has a range. OK refuses a value
// outside it with a message that names the box, in the language shown, and
// puts the focus into the box; the settings file reader takes a value
// outside it as it takes any unreadable settings file: it fails at its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/SettingsRangeCases.h"
#include "core/shell/SettingsTestSupport.h"

#include "settings/SettingsChecks.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"

namespace qo {
namespace {

// Values no box takes: far beyond every range (they reached a float to int
// conversion of the selections) and texts that are no number.
const char* const kNeverTaken[] = {"-99999999999", "-1000000000000", "1e13", "1e39", "abc", ""};

std::vector<const char*> Outside(const test::RangeCase& c)
{
    std::vector<const char*> values{c.below, c.above};
    values.insert(values.end(), std::begin(kNeverTaken), std::end(kNeverTaken));
    return values;
}

SettingsReadResult ReadBack(const SettingsStore& written)
{
    SettingsStore read = test::DefaultSettingsStore();
    return ParseSettingsFile(SettingsFileBytes(written), read, [](SettingsList) {});
}

TEST(SettingsRanges, EveryNumberBoxHasOne)
{
    std::vector<std::string> boxes;
    for (const test::RangeCase& c : test::kRangeCases) boxes.emplace_back(c.control);
    for (std::string_view control : SettingsTextControls())
        if (control.substr(0, 6) != "Text1_") {
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), control), boxes.end()) << control;
        }
}

TEST(SettingsRanges, OkTakesTheBoundsAndRefusesBeyondThemNamingTheBox)
{
    for (const test::RangeCase& c : test::kRangeCases) {
        for (const char* inside : {c.lowest, c.highest}) {
            SettingsStore s = test::DefaultSettingsStore();
            *SettingsText(s, c.control) = inside;
            // A pair of temperatures may still be in the wrong order; the box itself is good.
            const auto refusal = CheckSettingsForOk(s, 0);
            EXPECT_TRUE(!refusal || refusal->control.empty()) << c.control << "=" << inside << ": " << refusal->message;
        }
        for (const char* outside : Outside(c)) {
            for (int lang : {0, 1}) {
                SettingsStore s = test::DefaultSettingsStore();
                *SettingsText(s, c.control) = outside;
                const auto refusal = CheckSettingsForOk(s, lang);
                ASSERT_TRUE(refusal) << c.control << "=" << outside;
                EXPECT_EQ(refusal->control, c.control) << outside;
                EXPECT_NE(refusal->message.find(lang ? c.en : c.ru), std::string::npos) << refusal->message;
            }
        }
    }
}

TEST(SettingsRanges, TheReaderTakesTheBoundsAndFailsAtTheLineOfAValueBeyondThem)
{
    for (const test::RangeCase& c : test::kRangeCases) {
        for (const char* inside : {c.lowest, c.highest}) {
            SettingsStore s = test::DefaultSettingsStore();
            *SettingsText(s, c.control) = inside;
            EXPECT_TRUE(ReadBack(s).ok) << c.control << "=" << inside;
        }
        for (const char* outside : Outside(c)) {
            SettingsStore s = test::DefaultSettingsStore();
            *SettingsText(s, c.control) = outside;
            const SettingsReadResult read = ReadBack(s);
            EXPECT_FALSE(read.ok) << c.control << "=" << outside;
            EXPECT_EQ(read.failedLine, c.line) << c.control << "=" << outside;
        }
    }
}

// The executor's lines hold at most 50 characters, as their boxes do.
TEST(SettingsRanges, TheReaderTakesExecutorLinesOfFiftyCharactersAndNoLonger)
{
    const std::string fifty(50, 'x');
    for (int k = 0; k < 5; ++k) {
        const std::string control = "Text1_" + std::to_string(k);
        SettingsStore s = test::DefaultSettingsStore();
        *SettingsText(s, control) = "";
        EXPECT_TRUE(ReadBack(s).ok) << control;
        *SettingsText(s, control) = fifty;
        EXPECT_TRUE(ReadBack(s).ok) << control;
        std::string cyrillic;
        for (int i = 0; i < 50; ++i) cyrillic += "ж"; // 50 characters of two bytes each
        *SettingsText(s, control) = cyrillic;
        EXPECT_TRUE(ReadBack(s).ok) << control;
        *SettingsText(s, control) = cyrillic + "ж";
        const SettingsReadResult read = ReadBack(s);
        EXPECT_FALSE(read.ok) << control;
        EXPECT_EQ(read.failedLine, 3 + k) << control;
    }
}

TEST(SettingsRanges, TheMessagesOfABoxDifferByLanguage)
{
    SettingsStore s = test::DefaultSettingsStore();
    s.Text3 = "-99999999999";
    const auto ru = CheckSettingsForOk(s, 0), en = CheckSettingsForOk(s, 1);
    ASSERT_TRUE(ru && en);
    EXPECT_EQ(ru->message, "Значение поля \"Доп. откл. от тр. параметров, %: Канальные установки, min\" должно быть "
                           "числом в пределах 0...90!");
    EXPECT_EQ(en->message, "The value of \"Deviation, %: Channel Units, min\" must be a number within 0...90!");
}

} // namespace
} // namespace qo
