/*
 * Tests the unit configuration checks: chkConfig, chkTopLength, chkA1A2 and MsgNoVariants. Each
 * case builds a Model from placed sections with Compose, runs ReLayout, applies an optional setup,
 * then calls the check with a ScriptedPrompt. It compares both the return value (1 to go on, 0 to
 * stop) and the full ordered list of messages the prompt recorded. The exact texts are kept as
 * constants and helpers, so a changed message wording fails these tests as well as a changed rule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/unit/UnitFixture.h"
#include "unit/ConfigChecks.h"
#include "unit/Layout.h"

namespace qo {
namespace {

using test::Compose;
using test::Placed;

// E1(i) names a section by its 1-based position in the list, so a rule broken by the second
// section expects E1(2).
const std::string kE1Prefix = "Проверьте конфигурацию и расположение секции ";
std::string E1(int i) { return kE1Prefix + std::to_string(i) + ". Также возможно влияние соседних!"; }
const std::string kWrong = "Неправильная конфигурация установки. Расчёт остановлен!";
const std::string kSecondFan = "В установке отсутствует второй вентилятор. Расчёт остановлен!";

// Fills Combo2 with four entries and selects the fourth ("Шкивы"). The A1 and G3 cases below show
// that this selection lifts their size and drive rules.
void BeltDrive(Model& m)
{
    m.view.props.Combo2.List = {"a", "b", "Дросселирование  сети или изменение зазора", "Шкивы"};
    m.view.props.Combo2.ListIndex = 3;
}

// One table drives every rule. A case with an empty message list must pass silently; any other
// case must stop with exactly the listed texts.
TEST(chkConfig, RulesAndTheirMessages)
{
    struct Case {
        const char* name;
        std::vector<Placed> list;
        std::vector<std::string> messages; // empty: the unit passes
        std::function<void(Model&)> setup = {};
    };
    // A Placed entry is {code, side} or {code, side, third value}. Sides 0 and 1 appear as tiers,
    // and side 2 is used only by codes 44, 46 and 54.
    const std::vector<Case> cases = {
        {"single tier", {{3, 0}, {12, 0}, {13, 0}}, {}},
        {"no fan", {{3, 0}, {12, 0}}, {"Отсутствует вентилятор. Расчёт остановлен! (Where is a fan!)"}},
        {"two fans on one tier", {{13, 0}, {3, 0}, {13, 0}}, {kWrong}},
        {"empty section before a coil", {{15, 0}, {12, 0}, {13, 0}}, {E1(2)}},
        {"empty section after a coil of the supply", {{12, 0}, {15, 0}, {3, 0}, {13, 0}}, {}},
        {"top-inlet filter not first", {{3, 0}, {6, 0}, {13, 0}}, {E1(2)}},
        {"N3 in size 35", {{27, 0}, {13, 0}}, {"Секция N3 в типоразмере 35 не применяется. Расчёт остановлен! (Section N3 only <35 size)"},
         [](Model& m) { m.unit.SizeNo = 35; }},
        {"top outlet chamber in the middle", {{3, 0}, {25, 0}, {13, 0}}, {E1(2)}},
        {"direct-drive fan followed by a filter", {{3, 0}, {57, 0}, {3, 0}},
         {"Нет промежуточной удлинённой секции (для выравнивания потока). Расчёт остановлен!"}},
        {"direct-drive fan followed by a long empty section", {{3, 0}, {57, 0}, {60, 0}}, {}},
        {"direct-drive fan at the end", {{3, 0}, {57, 0}}, {}},
        {"humidifier in size 30", {{62, 0}, {13, 0}},
         {"Секция U1 в типоразмерах больше 25-ого не применяется. Расчёт остановлен! (Section U1 only <30 size)"},
         [](Model& m) { m.unit.SizeNo = 30; }},
        {"humidifier before a fan", {{3, 0}, {62, 0}, {13, 0}}, {E1(2)}},
        {"top outlet fan not last", {{14, 0}, {3, 0}}, {E1(1)}},
        {"A1 above size 12", {{1, 0}}, {"В типоразмерах более (12) секции А1, А2 не применяются. Измените конфигурацию установки. Расчёт остановлен!"},
         [](Model& m) { m.unit.SizeNo = 20; }},
        {"A1 above size 12 with belt drive", {{1, 0}}, {}, [](Model& m) { m.unit.SizeNo = 20; BeltDrive(m); }},
        {"G3 in direct drive", {{3, 0}, {31, 0}},
         {"Секция G3 в прямой посадке не применяется. Измените конфигурацию установки. Расчёт остановлен!"}},
        {"G3 with belt drive", {{3, 0}, {31, 0}}, {}, BeltDrive},
        {"recuperator with both fans", {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}}, {}},
        {"recuperator with one fan", {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {3, 1, 0}}, {kSecondFan}},
        {"reserve fan alone", {{3, 0, 0}, {46, 2, 1000}, {13, 0, 2100}, {3, 1, 2100}}, {kSecondFan}},
        {"reserve fan with different tiers behind it", {{3, 0, 0}, {46, 2, 1000}, {13, 0, 2100}, {13, 1, 2100}, {3, 1, 3200}},
         {"Элементы обоих ярусов после секции резервного вентилятора должны совпадать!"}},
        {"reserve fan with equal tiers behind it", {{3, 0, 0}, {46, 2, 1000}, {13, 0, 2100}, {13, 1, 2100}}, {}},
        {"reserve fan behind a fan", {{13, 0, 0}, {46, 2, 1100}, {13, 0, 2200}, {13, 1, 2200}}, {E1(1)}},
        {"two tiers, both fans below", {{13, 0}, {3, 0}, {3, 1}, {13, 0}}, {kSecondFan}},
        {"two tiers, both fans above", {{3, 0}, {3, 0}, {13, 1}, {13, 1}}, {kSecondFan}},
        {"two tiers, one fan on each", {{3, 0}, {13, 0}, {3, 1}, {13, 1}}, {}},
        {"two tiers with more than two fans", {{3, 0}, {13, 0}, {13, 1}, {29, 1}}, {kWrong}},
        {"side mixing beside a suspended recuperator", {{3, 1, 0}, {54, 2, 1000}, {53, 0, 2500}, {13, 1, 2500}, {13, 0, 0}},
         {"Секция бокового смешения рядом с подвесным рекператором. Расчёт остановлен!"}},
        {"top outlet under the upper tier", {{3, 0}, {14, 0}, {3, 0}, {13, 1}, {3, 1}},
         {E1(2)}},
        {"two-tier unit of size 30", {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}},
         {"Типоразмеры 30 и 35 используются только для одноэтажных установок!"},
         [](Model& m) { m.unit.SizeNo = 30; }},
        {"size 30 with automatic humidification",
         {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}},
         {"Типоразмеры 30 и 35 используются только для одноэтажных установок!",
          "В данной конфигурации расчёт увлажнения возможен только в ручном режиме",
          "Не выбран первый подогрев для автоматического расчёта увлажнения",
          "Не выбран второй подогрев для автоматического расчёта увлажнения"},
         [](Model& m) {
             // This case shows that chkConfig goes on after a stopping message: one unit yields
             // four messages, in the order listed.
             m.unit.SizeNo = 30;
             // Automatic humidification is on while index 0 is selected in both heating lists. Two
             // messages follow, one reporting no first heating and one reporting no second
             // heating.
             m.view.props.Check4 = 1;
             m.view.props.Combo9.ListIndex = 0;
             m.view.props.Combo10.ListIndex = 0;
         }},
        {"automatic humidification with both heatings", {{3, 0}, {12, 0}, {62, 0}, {12, 0}, {13, 0}}, {},
         [](Model& m) {
             // With index 1 in both lists and heaters 12 on either side of humidifier 62, the unit
             // passes.
             m.view.props.Check4 = 1;
             m.view.props.Combo9.ListIndex = 1;
             m.view.props.Combo10.ListIndex = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Compose(m, c.list);
        ReLayout(m);
        // Setup runs after ReLayout. Its size or settings changes reach the check but not the
        // layout that was already computed.
        if (c.setup) c.setup(m);
        ScriptedPrompt prompt;
        // 1 is expected exactly when no message is listed, and 0 otherwise.
        EXPECT_EQ(chkConfig(m, prompt), c.messages.empty() ? 1 : 0);
        // The comparison covers order and count, so any extra or missing message fails the case.
        EXPECT_EQ(prompt.texts(), c.messages);
        for (const auto& shown : prompt.shown) EXPECT_EQ(shown.icon, PromptIcon::Exclamation);
    }
}

// Section 5 stands third, under the upper tier. With the default Combo2 this layout stops with its
// own message.
TEST(chkConfig, VerticalOutletUnderTheUpperTierIsNotTestedWithTheExtendedMethods)
{
    Model m;
    Compose(m, {{3, 0}, {12, 0}, {5, 0}, {13, 0}, {13, 1}, {3, 1}});
    ReLayout(m);
    ScriptedPrompt prompt;
    EXPECT_EQ(chkConfig(m, prompt), 0);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"Неправильное расположение секции 3 с вертикальным выхлопом. Расчёт остановлен!"});

    // After Combo2 gets a four-entry list, the same layout passes with no message shown.
    m.view.props.Combo2.List = {"a", "b", "c", "d"};
    ScriptedPrompt extended;
    EXPECT_EQ(chkConfig(m, extended), 1);
    EXPECT_TRUE(extended.shown.empty());
}

// The lower tier spans 0 to 3000. The upper tier may start up to 105 before it and end up to 105
// after it.
TEST(chkTopLength, TheUpperTierMayStandOutBy105mm)
{
    struct Case {
        float upperStart, upperEnd;
        int lang;
        std::uint8_t result;
        const char* message;
    };
    // Both bounds are inclusive: -105 and 3105 pass, while -106 and 3106 stop. The English text is
    // chosen by LangEng 1.
    for (const Case& c : {Case{-104, 3000, 0, 1, nullptr}, Case{-105, 3105, 0, 1, nullptr},
                          Case{-106, 3000, 0, 0, "Верхний ярус выступает за габариты более чем на 100мм. Расчёт остановлен!"},
                          Case{0, 3106, 1, 0, "Top length is too long. (>100mm). Calc. is stop!"}}) {
        SCOPED_TRACE(c.upperStart);
        Model m;
        m.sections.TwoTier = 1;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        m.sections.NSec = 2;
        // Each tier holds one section: section 1 is the lower tier and section 2 is the upper
        // tier.
        m.sections.TierFirst = {1, 2};
        m.sections.TierLast = {1, 2};
        m.sections.SecX1[1] = 0;
        m.sections.SecX2[1] = 3000;
        m.sections.SecX1[2] = c.upperStart;
        m.sections.SecX2[2] = c.upperEnd;
        ScriptedPrompt prompt;
        EXPECT_EQ(chkTopLength(m, prompt), c.result);
        EXPECT_EQ(prompt.texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});

        m.view.main.Combo5.ListIndex = 1; // ceiling mounting: nothing is tested
        ScriptedPrompt ceiling;
        EXPECT_EQ(chkTopLength(m, ceiling), 1);
        m.view.main.Combo5.ListIndex = 0;
        // A single-tier unit also passes, with nothing tested.
        m.sections.TwoTier = 0;
        EXPECT_EQ(chkTopLength(m, ceiling), 1);
        EXPECT_TRUE(ceiling.shown.empty());
    }
}

// Section 1's fan mark and motor power decide the rule. 710Z at 15 kW and 10Z at 18.5 kW stop,
// while 710Z at 11 kW and 630Z at 30 kW pass. Belt drive lets 900Z at 15 kW pass.
TEST(chkA1A2, LargeWheelsWithStrongMotorsNeedBeltDrive)
{
    struct Case {
        const char* wheel;
        float motor;
        bool belt;
        std::uint8_t result;
    };
    for (const Case& c : {Case{"710Z", 15, false, 0}, Case{"10Z", 18.5f, false, 0}, Case{"710Z", 11, false, 1},
                          Case{"630Z", 30, false, 1}, Case{"900Z", 15, true, 1}}) {
        SCOPED_TRACE(c.wheel);
        Model m;
        m.sections.NSec = 2;
        // Index 0 is unused. Section 1 is code 3 on side 0, and section 2 is code 2 on side 1.
        m.sections.SecType = {0, 3, 2};
        m.sections.SecSide = {0, 0, 1};
        m.circuits.FanMark[1] = c.wheel;
        m.circuits.MotN[1] = c.motor;
        if (c.belt) BeltDrive(m);
        ScriptedPrompt prompt;
        EXPECT_EQ(chkA1A2(m, prompt), c.result);
        // A stop shows exactly one message, and a pass shows none.
        EXPECT_EQ(prompt.shown.size(), c.result == 0 ? 1u : 0u);
    }
}

TEST(MsgNoVariants, OnlyWhenNothingWasFound)
{
    Model m;
    ScriptedPrompt prompt;
    // Any nonzero count means variants were found, so no message is shown.
    MsgNoVariants(m, prompt, 1);
    EXPECT_TRUE(prompt.shown.empty());
    MsgNoVariants(m, prompt, 0);
    // The language is read on each call, so the third call's message comes out in English.
    m.unit.LangEng = 1;
    MsgNoVariants(m, prompt, 0);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Нет вариантов. Попробуйте изменить критерии подбора!",
                                                         "There is no solution!"}));
}

} // namespace
} // namespace qo
