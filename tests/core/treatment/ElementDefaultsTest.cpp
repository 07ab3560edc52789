#include "treatment/ElementDefaults.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace qo {
namespace {

// A unit of the given section codes; element numbers run over the slots in
// order (every slot gets one, so a slot without a set shows as untouched).
Model UnitOf(std::initializer_list<std::uint8_t> codes)
{
    Model m;
    std::uint8_t e = 0;
    for (std::uint8_t code : codes) {
        m.sections.SecType[++m.sections.NSec] = code;
        for (int j = 1; j <= 3; ++j) m.sections.ElmNo[m.sections.NSec][j] = ++e;
    }
    m.view.settings.Text11 = "28,5"; // the settings may hold a decimal comma
    return m;
}

constexpr float kUntouched = -999;

void MarkAll(Model& m)
{
    m.elements.ElmT1.fill(kUntouched);
    m.elements.ElmT2.fill(kUntouched);
    m.elements.ElmTw1.fill(kUntouched);
    m.elements.ElmTw2.fill(kUntouched);
    m.elements.ElmRH1.fill(222);
    m.elements.ElmRH2.fill(222);
    m.elements.ElmRows.fill(222);
}

TEST(ElementDefaults, SetsBySectionCodeAndSlot)
{
    // heater in slot 2 (code 1), mixing (5), heater + cooler (8), recuperator
    // (55), regenerator (44), spray humidifier (62), mixing + heater in slot 3 (27)
    Model m = UnitOf({1, 5, 8, 55, 44, 62, 27});
    MarkAll(m);
    ScriptedPrompt prompt;
    ElmtDefaults(m, prompt);
    EXPECT_TRUE(prompt.shown.empty());

    auto e = [&](int i, int j) { return m.sections.ElmNo[i][j]; };
    // code 1: only slot 2, the heater set
    EXPECT_EQ(m.elements.ElmT1[e(1, 1)], kUntouched);
    EXPECT_EQ(m.elements.ElmT1[e(1, 2)], -26);
    EXPECT_EQ(m.elements.ElmT2[e(1, 2)], 20);
    EXPECT_EQ(m.elements.ElmTw1[e(1, 2)], 95);
    EXPECT_EQ(m.elements.ElmTw2[e(1, 2)], 70);
    EXPECT_EQ(m.elements.ElmRH1[e(1, 2)], 45);
    EXPECT_EQ(m.elements.ElmT1[e(1, 3)], kUntouched);
    // code 5: mixing in slot 1, recirculated air 2 K above the heater outlet; slot 2 nothing
    EXPECT_EQ(m.elements.ElmT1[e(2, 1)], -26);
    EXPECT_EQ(m.elements.ElmT2[e(2, 1)], 22);
    EXPECT_EQ(m.elements.ElmRows[e(2, 1)], 25);
    EXPECT_EQ(m.elements.ElmRH1[e(2, 1)], 222);
    EXPECT_EQ(m.elements.ElmT1[e(2, 2)], kUntouched);
    // code 8: heater, then cooler
    EXPECT_EQ(m.elements.ElmT1[e(3, 1)], -26);
    EXPECT_EQ(m.elements.ElmT1[e(3, 2)], 28.5F);
    EXPECT_EQ(m.elements.ElmT2[e(3, 2)], 20);
    EXPECT_EQ(m.elements.ElmTw1[e(3, 2)], 7);
    EXPECT_EQ(m.elements.ElmTw2[e(3, 2)], 12);
    EXPECT_EQ(m.elements.ElmRH1[e(3, 2)], 45);
    // recuperator: exhaust humidity always 70
    EXPECT_EQ(m.elements.ElmT1[e(4, 1)], -26);
    EXPECT_EQ(m.elements.ElmT2[e(4, 1)], 20);
    EXPECT_EQ(m.elements.ElmRH1[e(4, 1)], 45);
    EXPECT_EQ(m.elements.ElmRH2[e(4, 1)], 70);
    EXPECT_EQ(m.elements.ElmTw1[e(4, 1)], kUntouched);
    // regenerator: the two air temperatures only
    EXPECT_EQ(m.elements.ElmT1[e(5, 1)], -26);
    EXPECT_EQ(m.elements.ElmT2[e(5, 1)], 20);
    EXPECT_EQ(m.elements.ElmRH1[e(5, 1)], 222);
    // humidifier: the cooler's inlet air
    EXPECT_EQ(m.elements.ElmT1[e(6, 1)], 28.5F);
    EXPECT_EQ(m.elements.ElmRH1[e(6, 1)], 45);
    EXPECT_EQ(m.elements.ElmT2[e(6, 1)], kUntouched);
    // code 27: mixing, nothing, heater
    EXPECT_EQ(m.elements.ElmRows[e(7, 1)], 25);
    EXPECT_EQ(m.elements.ElmT1[e(7, 2)], kUntouched);
    EXPECT_EQ(m.elements.ElmTw1[e(7, 3)], 95);
}

TEST(ElementDefaults, RecuperatorExhaustHumidityIgnoresSettings)
{
    Model m = UnitOf({42});
    m.view.settings.Text13 = "30";
    ScriptedPrompt prompt;
    ElmtDefaults(m, prompt);
    EXPECT_EQ(m.elements.ElmRH1[1], 30);
    EXPECT_EQ(m.elements.ElmRH2[1], 70);
}

TEST(ElementDefaults, UserEditedElementsKeepTheirValues)
{
    Model m = UnitOf({12, 12});
    m.sections.ElmUser[1][1] = 1;
    m.sections.ElmUser[2][1] = 1;
    m.elements.ElmT2[m.sections.ElmNo[1][1]] = 35;
    m.elements.ElmT2[m.sections.ElmNo[2][1]] = 40;
    m.sections.CurSec = 2;
    ScriptedPrompt prompt;
    ElmtDefaults(m, prompt); // a tab switch or a calculation
    EXPECT_EQ(m.elements.ElmT2[m.sections.ElmNo[1][1]], 35);
    EXPECT_EQ(m.elements.ElmT2[m.sections.ElmNo[2][1]], 40);
}

TEST(ElementDefaults, DefaultButtonOverwritesEditedElementsOfCurrentSectionOnly)
{
    Model m = UnitOf({12, 12, 12});
    for (int i = 1; i <= 2; ++i) {
        m.sections.ElmUser[i][1] = 1;
        m.elements.ElmT2[m.sections.ElmNo[i][1]] = 35;
    }
    m.elements.ElmT2[m.sections.ElmNo[3][1]] = 35; // not edited
    m.sections.CurSec = 2;
    m.view.props.Command4 = 1;
    ScriptedPrompt prompt;
    ElmtDefaults(m, prompt);
    EXPECT_EQ(m.elements.ElmT2[m.sections.ElmNo[1][1]], 35); // edited, another section
    EXPECT_EQ(m.elements.ElmT2[m.sections.ElmNo[2][1]], 20); // edited, the current section
    EXPECT_EQ(m.elements.ElmT2[m.sections.ElmNo[3][1]], 20); // not edited
    EXPECT_EQ(m.sections.ElmUser[2][1], 1);         // the mark stays
}

TEST(ElementDefaults, ByteFieldsRoundHalvesToEven)
{
    Model m = UnitOf({5, 10});
    m.view.settings.Text14 = "24,5";
    m.view.settings.Text13 = "45.5";
    ScriptedPrompt prompt;
    ElmtDefaults(m, prompt);
    EXPECT_EQ(m.elements.ElmRows[m.sections.ElmNo[1][1]], 24);
    EXPECT_EQ(m.elements.ElmRH1[m.sections.ElmNo[2][1]], 46);
}

struct BrokenSettingsCase {
    const char* text;
    const char* error; // number and description in the message
};

TEST(ElementDefaults, BadSettingStopsWithMessageKeepingEarlierWrites)
{
    const BrokenSettingsCase cases[] = {{"abc", "13 Type mismatch"}, {"300", "6 Overflow"}, {"-1", "6 Overflow"}};
    for (const auto& c : cases) {
        // heater (1), heater (2): the heater set reaches the humidity last
        Model m = UnitOf({12, 12});
        MarkAll(m);
        m.view.settings.Text13 = c.text;
        ScriptedPrompt prompt;
        ElmtDefaults(m, prompt);
        ASSERT_EQ(prompt.shown.size(), 1U) << c.text;
        EXPECT_EQ(prompt.shown[0].text,
                  std::string("При формировании установки возникла ошибка: ") + c.error +
                      ". Возможно установка имеет предельное число секций. Попробуйте подобрать установку с "
                      "комбинированными секциями или удалить ненужные секции!");
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
        // The first heater got its temperatures before the error; the second nothing.
        EXPECT_EQ(m.elements.ElmTw2[m.sections.ElmNo[1][1]], 70);
        EXPECT_EQ(m.elements.ElmRH1[m.sections.ElmNo[1][1]], 222);
        EXPECT_EQ(m.elements.ElmT1[m.sections.ElmNo[2][1]], kUntouched);
    }
}

TEST(ElementDefaults, TemperatureBeyondSinglePrecisionIsAnOverflow)
{
    // A number the single-precision field cannot hold stops the run instead
    // of storing an infinite temperature.
    Model m = UnitOf({12});
    MarkAll(m);
    m.view.settings.Text2 = "1e39";
    ScriptedPrompt prompt;
    ElmtDefaults(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1U);
    EXPECT_NE(prompt.shown[0].text.find("6 Overflow"), std::string::npos);
    EXPECT_EQ(m.elements.ElmT1[m.sections.ElmNo[1][1]], kUntouched);
}

TEST(ElementDefaults, ElementNumberOutsideRangeStopsTheRun)
{
    Model m = UnitOf({12, 12});
    m.sections.ElmNo[1][1] = 0; // a slot with a set but no element
    m.elements.ElmT1.fill(kUntouched);
    ScriptedPrompt prompt;
    ElmtDefaults(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1U);
    EXPECT_NE(prompt.shown[0].text.find("9 Subscript out of range"), std::string::npos);
    EXPECT_EQ(m.elements.ElmT1[m.sections.ElmNo[2][1]], kUntouched);
}

} // namespace
} // namespace qo
