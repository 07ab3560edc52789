/*
 * Tests what the settings dialog's OK refuses: CheckSettingsForOk on a default store with some
 * boxes retyped, the per-box validators FieldValueGood and HasFieldValidator, and
 * SettingsEntryText's cleaning of typed text. Each table case starts from
 * test::DefaultSettingsStore and writes its texts through SettingsText. It then expects either no
 * refusal, or one with an exact Russian message and the control to focus. Where several checks
 * would fail, the cases fix which refusal comes back: the check that runs earlier wins, as a box
 * outside its range does over a pair of temperatures.
 */
#include "settings/SettingsChecks.h"

#include <gtest/gtest.h>

#include "core/shell/SettingsTestSupport.h"

#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "shell/SettingsOperations.h"

namespace qo {
namespace {

// The four temperature-pair messages come with no control to focus, which is why their cases keep
// the empty default focus.
const char* const kHeaterAir = "Температура воздуха на входе в нагреватель должна быть меньше температуры выхода!";
const char* const kHeaterWater = "Температура воды на входе в нагреватель должна быть больше температуры выхода!";
const char* const kCoolerAir = "Температура воздуха на входе в охладитель должна быть больше температуры выхода!";
const char* const kCoolerWater = "Температура воды на входе в охладитель должна быть меньше температуры выхода!";
// Shared by Text17 and Text18: both hold to 0...400 with both ends allowed, and a text that is no
// number, such as "x", gets this message too, not a range message.
const char* const kThrottling = "Дорегулирование должно быть в пределах 0...400!";
// The refusal of a box outside its range, in Russian.
std::string Range(const char* name, const char* range)
{
    // E.g. Range("Охладитель, вода: t1", "0...30") gives the message with the name in double
    // quotes and the range followed by "!".
    return std::string("Значение поля \"") + name + "\" должно быть числом в пределах " + range + "!";
}

// A store of defaults passes every check: CheckSettingsForOk returns nothing to refuse, which
// tests false.
TEST(SettingsChecks, DefaultsPass)
{
    EXPECT_FALSE(CheckSettingsForOk(test::DefaultSettingsStore(), 0));
}

TEST(SettingsChecks, OkRefusesWithTheFirstFailingCheck)
{
    // Built once because Text2 gets it both for a number outside -60...20 and for a text that is
    // no number.
    const std::string heaterAirIn = Range("Нагреватель, воздух: tвх", "-60...20");
    struct Case {
        std::vector<std::pair<const char*, const char*>> values;
        std::string message; // empty: passes
        // The control the refusal names for focus; pair refusals leave it empty.
        const char* focus = "";
    } cases[] = {
        {{{"Text2", "20"}, {"Text5", "20"}}, kHeaterAir},
        {{{"Text2", "19.9"}, {"Text5", "20"}}, ""},
        {{{"Text2", "abc"}}, heaterAirIn, "Text2"},
        {{{"Text6", "90"}, {"Text7", "90"}}, kHeaterWater},
        {{{"Text6", "89"}, {"Text7", "89,5"}}, ""},
        {{{"Text10", "28,5"}}, kCoolerAir},
        {{{"Text8", "12"}}, kCoolerWater},
        {{{"Text8", ""}}, Range("Охладитель, вода: t1", "0...30"), "Text8"},
        {{{"Text8", "0"}, {"Text9", "30"}, {"Text12", "0"}}, ""},
        // The boxes the user cannot edit keep the cooler water's range.
        {{{"Text8", "-40"}}, Range("Охладитель, вода: t1", "0...30"), "Text8"},
        {{{"Text9", "-99999"}}, Range("Охладитель, вода: t2", "0...30"), "Text9"},
        {{{"Text12", "1e30"}}, Range("Охладитель, фреон R22: t", "0...30"), "Text12"},
        {{{"Text2", "15"}, {"Text5", "10"}, {"Text8", "12"}}, kHeaterAir}, // checks run in order
        {{{"Text2", "30"}, {"Text8", "12"}}, heaterAirIn, "Text2"},      // a box outside its range first
        {{{"Text17", "400"}, {"Text18", "400"}}, ""},
        {{{"Text17", "400.5"}}, kThrottling, "Text17"},
        {{{"Text18", "401"}}, kThrottling, "Text18"},
        {{{"Text17", "-1"}}, kThrottling, "Text17"},
        {{{"Text18", "-0.5"}}, kThrottling, "Text18"},
        {{{"Text17", "0"}, {"Text18", "0"}}, ""},
        {{{"Text17", "x"}}, kThrottling, "Text17"},
        {{{"Text19", ""}}, Range("Доп. откл. от тр. параметров, %: Малые изолированные установки, max", "0...100"), "Text19"},
        {{{"Text20", "5%"}}, Range("Доп. откл. от тр. параметров, %: Малые изолированные установки, min", "0...90"), "Text20"},
        {{{"Text19", "100"}, {"Text20", "90"}}, ""},
        {{{"Text19", "250"}}, Range("Доп. откл. от тр. параметров, %: Малые изолированные установки, max", "0...100"), "Text19"},
        {{{"Text20", "-300"}}, Range("Доп. откл. от тр. параметров, %: Малые изолированные установки, min", "0...90"), "Text20"},
        {{{"Text15", "300"}, {"Text16", "300"}, {"Text3", "0"}, {"Text4", "0"}}, ""},
        {{{"Text3", "-1e12"}}, Range("Доп. откл. от тр. параметров, %: Канальные установки, min", "0...90"), "Text3"},
        {{{"Text4", "-500"}}, Range("Доп. откл. от тр. параметров, %: Канальные установки, max", "0...100"), "Text4"},
        {{{"Text13", "сорок"}}, Range("Охладитель, воздух: φ1, %", "20...80"), "Text13"},
        {{{"Text14", "1e2"}}, ""},
        // Beyond single precision: the file could not be read back.
        {{{"Text19", "1e39"}}, Range("Доп. откл. от тр. параметров, %: Малые изолированные установки, max", "0...100"), "Text19"},
        {{{"Text14", "-9e99"}}, Range("Процент рециркуляции, %", "0...100"), "Text14"},
        // The boxes kept as read hold numbers too.
        {{{"Text3", "много"}, {"Text16", ""}}, Range("Доп. откл. от тр. параметров, %: Канальные установки, min", "0...90"), "Text3"},
        // The settings file keeps Windows-1251: a text with a character it
        // has no place for (Latin letters with marks among them) is named
        // with the characters, each once, rather than written back with '?';
        // Cyrillic, its punctuation and a '?' of its own are kept.
        {{{"Text1_0", "ООО «Ёлка» № 5 € ?"}, {"Text1_4", "a@b.ru"}}, ""},
        {{{"Text1_0", "«Ёлка» — “ель” ± § ©"}}, ""},
        {{{"Text1_0", "Łódź Ōsaka 東京 Łą"}},
         "Текст поля \"Исполнитель: Организация\" не может быть сохранён: в кодировке файла настроек (Windows-1251) нет "
         "знаков \"ŁóźŌ東京ą\". Замените их.",
         "Text1_0"},
        {{{"Text1_2", "Иванов 🙂"}}, "Текст поля \"Исполнитель: ФИО\" не может быть сохранён: в кодировке файла "
                                      "настроек (Windows-1251) нет знаков \"🙂\". Замените их.", "Text1_2"},
        {{{"Text1_1", "Отдел"}, {"Text1_4", "x\xff"}}, "Текст поля \"Исполнитель: E-mail\" не может быть сохранён: "
                                                     "в кодировке файла настроек (Windows-1251) нет знаков \"\xff\". Замените их.", "Text1_4"},
    };
    // Each case starts from a fresh default store, so the boxes one case changes never reach the
    // next.
    for (const Case& c : cases) {
        SettingsStore s = test::DefaultSettingsStore();
        std::string what;
        for (const auto& [control, value] : c.values) {
            *SettingsText(s, control) = value;
            // Lists the changed boxes, e.g. "Text2=20 Text5=20 ", for the failure output.
            what += std::string(control) + "=" + value + " ";
        }
        const auto refusal = CheckSettingsForOk(s, 0);
        if (c.message.empty()) {
            // The text after << is evaluated only when the expectation fails, that is when a
            // refusal exists, so refusal->message is read only then.
            EXPECT_FALSE(refusal) << what << refusal->message;
            continue;
        }
        // ASSERT ends the test on a missing refusal, because the two lines after it read through
        // refusal.
        ASSERT_TRUE(refusal) << what;
        EXPECT_EQ(refusal->message, c.message) << what;
        EXPECT_EQ(refusal->control, c.focus) << what;
    }
}

// FieldValueGood takes both ends of a box's range: Text2 accepts -60 and 20 but refuses -60.1 and
// "20,01". A box with no validator accepts any text. Text8 has none, yet CheckSettingsForOk still
// holds it to 0...30, so the OK checks do not rest on these validators alone.
TEST(SettingsChecks, FieldValidatorsKeepTheirInclusiveBounds)
{
    struct Case {
        const char* control;
        const char* text;
        bool good;
    } cases[] = {
        {"Text2", "-60", true}, {"Text2", "-60.1", false}, {"Text2", "20", true}, {"Text2", "20,01", false},
        {"Text5", "5", true}, {"Text5", "4", false}, {"Text7", "160", true}, {"Text7", "59", false},
        {"Text6", "40", true}, {"Text6", "4", false}, {"Text6", "90", true}, {"Text6", "91", false},
        {"Text11", "15", true}, {"Text11", "35.5", false}, {"Text10", "8", true}, {"Text10", "7.9", false},
        {"Text13", "80", true}, {"Text13", "80.001", false}, {"Text13", "20", true},
        {"Text14", "0", true}, {"Text14", "-1", false}, {"Text14", "100", true},
        {"Text3", "90", true}, {"Text3", "91", false}, {"Text3", "0", true}, {"Text3", "-1000", false}, {"Text3", "", false},
        {"Text4", "100", true}, {"Text4", "100.5", false},
        {"Text15", "300", true}, {"Text15", "301", false}, {"Text16", "0", true}, {"Text16", "-5", false}, {"Text16", "300", true},
        {"Text16", "300.5", false}, {"Text16", "x", false},
        // Boxes without a validator accept anything.
        {"Text17", "x", true}, {"Text19", "", true}, {"Text1_0", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldValueGood(c.control, c.text), c.good) << c.control << " " << c.text;
    EXPECT_TRUE(HasFieldValidator("Text6"));
    EXPECT_FALSE(HasFieldValidator("Text17"));
    EXPECT_FALSE(HasFieldValidator("Text8"));
}

// Double quotes and line breaks are removed with nothing put in their place, so "Вент" followed by
// a line break and Москва joins as ВентМосква; commas, dots and blanks stay.
TEST(SettingsChecks, EntryTextDropsQuotesAndLineBreaks)
{
    EXPECT_EQ(SettingsEntryText("ООО \"Вент\"\nМосква"), "ООО ВентМосква");
    EXPECT_EQ(SettingsEntryText("Иванов, И. И."), "Иванов, И. И.");
}

} // namespace
} // namespace qo
