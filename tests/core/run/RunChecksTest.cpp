/*
 * Tests two run checks, SectionResults and HumidificationCheck, on hand-built Models. A
 * ScriptedPrompt records every message shown. Each check returns whether the run goes on. When it
 * stops, the tests also expect the result label and CalcOk to be reset. Humidified builds the
 * humidification setup that both humidification tests share.
 */
#include <gtest/gtest.h>

#include "run/RunChecks.h"

namespace qo {
namespace {

const char* const kFilter = "Большое сопротивление фильтра тонкой очистки. Уменьшите расход воздуха или увеличьте типоразмер!";

TEST(SectionResults, FineFilterAboveThreeHundredFiftyStops)
{
    struct Case {
        std::uint8_t code;
        float drop;
        bool goesOn;
    };
    // With a drop of 351, codes 7, 23, 58 and 59 all stop, while code 7 at 350 passes, so the
    // limit is exceeded only above 350. Code 6 goes on even at 900.
    const Case cases[] = {{7, 350, true}, {7, 351, false}, {23, 351, false}, {58, 351, false},
                          {59, 351, false}, {6, 900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.drop));
        Model m;
        m.run.Set(Verdict::Valid);
        // Sections are numbered from 1, so one section fills slot 1 of each array.
        m.sections.NSec = 1;
        m.sections.SecType[1] = c.code;
        m.sections.SecDP[1] = c.drop;
        ScriptedPrompt prompt;
        EXPECT_EQ(SectionResults(m, prompt), c.goesOn);
        // A stop shows exactly one message, and a run that goes on shows none.
        EXPECT_EQ(prompt.texts().size(), c.goesOn ? 0u : 1u);
        if (!c.goesOn) {
            EXPECT_EQ(prompt.texts()[0], kFilter);
            EXPECT_EQ(m.view.main.Label4, "Нет вариантов");
            EXPECT_EQ(m.run.CalcOk(), 0);
        }
    }
}

TEST(SectionResults, EachFlaggedElementNamesItsSectionPosition)
{
    Model m;
    // Section 4 holds elements 5 and 6, whose coil flags are 1 and 2. Each nonzero flag gives its
    // own message naming section 4 rather than the element number, and the run still goes on.
    m.sections.NSec = 4;
    m.sections.SecNElm[4] = 2;
    m.sections.ElmNo[4][1] = 5;
    m.sections.ElmNo[4][2] = 6;
    m.elements.CoilFlg[5] = 1;
    m.elements.CoilFlg[6] = 2;
    ScriptedPrompt prompt;
    EXPECT_TRUE(SectionResults(m, prompt));
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Ошибка в расчёте элемента 4", "Ошибка в расчёте элемента 4"}));
}

// Automatic humidification with a first heating; the humidifier (element 3)
// at position 2, a second heater (element 7) at position 5, slot 2.
Model Humidified(int secondHeating, float t2, float rh2)
{
    Model m;
    m.view.props.Check4 = 1;
    m.view.props.Combo9.List = {"Нет", "1"};
    m.view.props.Combo9.ListIndex = 1;
    m.view.props.Combo10.List = {"Нет", "5"};
    m.view.props.Combo10.ListIndex = secondHeating;
    m.view.props.Combo10.Tag = "2";
    m.view.props.Text26 = "20";
    m.view.props.Text27 = "50";
    m.sections.PosHum = 2;
    m.sections.ElmNo[2][1] = 3;
    m.sections.ElmNo[5][2] = 7;
    // The outlet values go to the element the check reads: the second heater (7) when second
    // heating is chosen, otherwise the humidifier (3).
    const std::uint8_t e = secondHeating > 0 ? 7 : 3;
    m.elements.ElmT2[e] = t2;
    m.elements.ElmRH2[e] = static_cast<std::uint8_t>(rh2);
    return m;
}

TEST(HumidificationCheck, MessagesAndStops)
{
    struct Case {
        int secondHeating;
        float t2, rh2;
        std::vector<std::string> messages;
    };
    // The targets are the boxes' 20 degrees and 50 %. A temperature of 21.0 passes and 21.5 fails.
    // A humidity of 52 fails. After a second heating, 49 passes and 48 fails.
    const Case cases[] = {
        {0, 21.0f, 50, {}},
        {0, 21.5f, 50, {"Температура воздуха после секции увлажнения 21.5гр.!"}},
        {0, 20, 52, {"Влажность воздуха после секции увлажнения 52%!"}},
        {1, 0, 49, {}},
        {1, 0, 48, {"Влажность воздуха после второго подогрева составляет 48%, что ниже заданной!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t2 + c.rh2);
        Model m = Humidified(c.secondHeating, c.t2, c.rh2);
        ScriptedPrompt prompt;
        // The check goes on exactly when no message is expected.
        EXPECT_EQ(HumidificationCheck(m, prompt), c.messages.empty());
        EXPECT_EQ(prompt.texts(), c.messages);
    }
}

TEST(HumidificationCheck, NothingToReadStopsInOrder)
{
    const char* const fault = "Проверьте параметры увлажнения! Расчёт остановлен!";
    // Three unreadable inputs are tested: no humidifier position, a non-numeric box, and an empty
    // tag under second heating. Each gives the same single message and the same label.
    Model noHumidifier = Humidified(0, 20, 50);
    noHumidifier.sections.PosHum = 0;
    Model badBox = Humidified(0, 20, 50);
    badBox.view.props.Text26 = "abc";
    Model badTag = Humidified(1, 0, 50);
    badTag.view.props.Combo10.Tag = "";
    for (Model* m : {&noHumidifier, &badBox, &badTag}) {
        ScriptedPrompt prompt;
        EXPECT_FALSE(HumidificationCheck(*m, prompt));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{fault});
        EXPECT_EQ(m->view.main.Label4, "Нет вариантов");
    }
    // With Check4 off, values that would otherwise fail both limits pass, so the check is skipped.
    Model off = Humidified(0, 99, 99);
    off.view.props.Check4 = 0;
    ScriptedPrompt prompt;
    EXPECT_TRUE(HumidificationCheck(off, prompt));
}

} // namespace
} // namespace qo
