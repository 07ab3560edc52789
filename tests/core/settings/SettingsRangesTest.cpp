// Every number box of the settings window has a range. OK refuses a value
// outside it with a message that names the box, in the language shown, and
// puts the focus into the box; the settings file reader takes a value
// outside it as it takes any unreadable settings file: it fails at its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/shell/SettingsTestSupport.h"

#include "settings/SettingsChecks.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"

namespace qo {
namespace {

const char* const kThrottlingLimit = "Дорегулирование должно быть в пределах 0...400!";

struct RangeCase {
    const char* control;
    int line; // of the settings file
    const char* lowest;
    const char* below; // nullptr: the box has no lower bound beside its lowest value
    const char* highest;
    const char* above;
    const char* ru; // what the message says in Russian: the box's name, or the whole message
    const char* en;
};

const RangeCase kCases[] = {
    {"Text3", 10, "0", "-0.5", "90", "90.5", "Канальные установки, min", "Channel Units, min"},
    {"Text4", 11, "0", "-1", "100", "100.1", "Канальные установки, max", "Channel Units, max"},
    {"Text15", 12, "0", "-1", "300", "301", "Центральные кондиционеры, max", "AHU, max"},
    {"Text16", 13, "0", "-1", "100", "101", "Центральные кондиционеры, min", "AHU, min"},
    {"Text2", 15, "-60", "-60.5", "20", "20.5", "Нагреватель, воздух: tвх", "Heating, Air: tin"},
    {"Text5", 16, "5", "4.9", "100", "101", "Нагреватель, воздух: tвых", "Heating, Air: tout"},
    {"Text7", 17, "60", "59", "160", "161", "Нагреватель, вода: t1", "Heating, Water: t1"},
    {"Text6", 18, "40", "39", "90", "91", "Нагреватель, вода: t2", "Heating, Water: t2"},
    {"Text11", 19, "15", "14", "35", "35.5", "Охладитель, воздух: tвх", "Cooling, Air: tin"},
    {"Text10", 20, "8", "7.9", "35", "36", "Охладитель, воздух: tвых", "Cooling, Air: tout"},
    {"Text13", 21, "20", "19", "80", "80.5", "Охладитель, воздух: φ1, %", "Cooling, Air: φ1, %"},
    {"Text8", 22, "1", "0.5", "30", "31", "Охладитель, вода: t1", "Cooling, Water: t1"},
    {"Text9", 23, "1", "0", "30", "30.5", "Охладитель, вода: t2", "Cooling, Water: t2"},
    {"Text12", 24, "-20", "-21", "20", "21", "Охладитель, фреон R22: t", "Cooling, DX, R22: t"},
    {"Text14", 25, "0", "-1", "100", "100.5", "Процент рециркуляции, %", "Recirculation, %"},
    {"Text17", 26, "0", "-0.5", "400", "400.5", kThrottlingLimit, kThrottlingLimit},
    {"Text18", 29, "0", "-1", "400", "401", kThrottlingLimit, kThrottlingLimit},
    {"Text19", 30, "0", "-1", "100", "101", "Малые изолированные установки, max", "Small Channel Units, max"},
    {"Text20", 31, "0", "-1", "90", "91", "Малые изолированные установки, min", "Small Channel Units, min"},
};

// Values no box takes: far beyond every range (they reached a float to int
// conversion of the selections) and texts that are no number.
const char* const kNeverTaken[] = {"-99999999999", "-1000000000000", "1e13", "1e39", "abc", ""};

std::vector<const char*> Outside(const RangeCase& c)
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
    for (const RangeCase& c : kCases) boxes.emplace_back(c.control);
    for (std::string_view control : SettingsTextControls())
        if (control.substr(0, 6) != "Text1_") {
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), control), boxes.end()) << control;
        }
}

TEST(SettingsRanges, OkTakesTheBoundsAndRefusesBeyondThemNamingTheBox)
{
    for (const RangeCase& c : kCases) {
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
    for (const RangeCase& c : kCases) {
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
