// Every number box of the settings window has a range: the values the
// window's own checks take, and no number beyond single precision. OK
// refuses a value outside it with a message that names the box, in the
// language shown, and puts the focus into the box; the settings file reader
// refuses that line alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/SettingsRangeCases.h"
#include "core/shell/SettingsTestSupport.h"

#include "settings/SettingsChecks.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRanges.h"

namespace qo {
namespace {

// Values no box takes: beyond single precision, and texts that are no number.
const char* const kNeverTaken[] = {"1e39", "-1e39", "abc", ""};

std::vector<const char*> Outside(const test::RangeCase& c)
{
    std::vector<const char*> values(std::begin(kNeverTaken), std::end(kNeverTaken));
    values.insert(values.end(), {c.below, c.above});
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

// A box at a bound with the other box of its pair of temperatures at the far
// end of that box's range, so that the pair keeps its order where it can.
SettingsStore AtBound(const char* control, const char* value)
{
    SettingsStore s = test::DefaultSettingsStore();
    *SettingsText(s, control) = value;
    for (const SettingsOrder& order : SettingsOrders()) {
        if (order.lower == control) *SettingsText(s, order.upper) = std::to_string(SettingsRangeOf(order.upper)->upper);
        if (order.upper == control) *SettingsText(s, order.lower) = std::to_string(SettingsRangeOf(order.lower)->lower);
    }
    return s;
}

bool EveryPairInOrder(const SettingsStore& s)
{
    const auto orders = SettingsOrders();
    return std::all_of(orders.begin(), orders.end(), [&s](const SettingsOrder& order) { return SettingsInOrder(s, order); });
}

TEST(SettingsRanges, TheReaderTakesTheBoundsAndRefusesTheLineOfAValueBeyondThem)
{
    int outOfOrder = 0;
    for (const test::RangeCase& c : test::kRangeCases) {
        for (const char* inside : {c.lowest, c.highest}) {
            const SettingsStore s = AtBound(c.control, inside);
            // The cooler's outlet air at 35 degC, its water in at 30 degC and
            // out at 0 degC have no partner in range beyond them.
            outOfOrder += EveryPairInOrder(s) ? 0 : 1;
            EXPECT_EQ(ReadBack(s).ok, EveryPairInOrder(s)) << c.control << "=" << inside;
        }
        for (const char* outside : Outside(c)) {
            SettingsStore s = test::DefaultSettingsStore();
            *SettingsText(s, c.control) = outside;
            const SettingsReadResult read = ReadBack(s);
            EXPECT_FALSE(read.ok) << c.control << "=" << outside;
            EXPECT_EQ(read.refused, (std::vector<RefusedSettingsLine>{{c.line, outside, false}})) << c.control << "=" << outside;
        }
    }
    EXPECT_EQ(outOfOrder, 3);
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
        ASSERT_EQ(read.refused.size(), 1u) << control;
        EXPECT_EQ(read.refused[0].line, 3 + k) << control;
    }
}

TEST(SettingsRanges, TheMessagesOfABoxDifferByLanguage)
{
    SettingsStore s = test::DefaultSettingsStore();
    s.Text3 = "91";
    s.Text2 = "-61";
    s.Text8 = "x";
    const auto ru = CheckSettingsForOk(s, 0), en = CheckSettingsForOk(s, 1);
    ASSERT_TRUE(ru && en);
    EXPECT_EQ(ru->message, "Значение поля \"Доп. откл. от тр. параметров, %: Канальные установки, min\" должно быть "
                           "числом в пределах 0...90!");
    EXPECT_EQ(en->message, "The value of \"Deviation, %: Channel Units, min\" must be a number within 0...90!");
    s.Text3 = "90";
    EXPECT_EQ(CheckSettingsForOk(s, 0)->message,
              "Значение поля \"Нагреватель, воздух: tвх\" должно быть числом в пределах -60...20!");
    EXPECT_EQ(CheckSettingsForOk(s, 1)->message, "The value of \"Heating, Air: tin\" must be a number within -60...20!");
    s.Text2 = "-20";
    EXPECT_EQ(CheckSettingsForOk(s, 0)->message, "Значение поля \"Охладитель, вода: t1\" должно быть числом в пределах 0...30!");
    EXPECT_EQ(CheckSettingsForOk(s, 1)->message, "The value of \"Cooling, Water: t1\" must be a number within 0...30!");
}

} // namespace
} // namespace qo
