#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "run/SizeCheck.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

const char* const kChanged =
    "Внимание! Автоматически был изменён типоразмер установки для соответствия заданной производительности рекомендуемому типоразмеру!";
const char* const kTooHigh =
    "Заданная производительность превышает максимальную для данной установки! Расчёт производиться не будет!";
const char* const kTooLow =
    "Заданная производительность меньше минимальной для данной установки! Расчёт производиться не будет!";

TEST(SizeByVelocity, MovesTheSizeOrStops)
{
    struct Case {
        int sizeIndex; // 0 size 6 .. 7 size 35
        const char* flow;
        std::uint8_t result;
        int size;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {0, "15000", 1, 7, {kChanged}},  // above 14500: one size up
        {7, "90000", 0, 35, {kTooHigh}}, // no bigger size
        {3, "5000", 1, 8, {kChanged}},   // below 6300: down to size 8
        {0, "3000", 0, 6, {kTooLow}},    // no smaller size
        {3, "10000", 1, 12, {}},         // fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        Model m = test::WizardUnit(c.flow, "300", false, c.sizeIndex);
        EnterAirFlow(m, 0, c.flow);
        ScriptedPrompt prompt;
        EXPECT_EQ(SizeByVelocity(m, prompt), c.result);
        EXPECT_EQ(m.unit.SizeNo, c.size);
        EXPECT_EQ(prompt.texts(), c.messages);
    }
}

TEST(SizeByVelocity, CoolerStreamMovesUpUntilTheVelocityFits)
{
    Model m = test::WizardUnit("10000", "300", true, 0);
    EnterAirFlow(m, 0, "10000");
    ScriptedPrompt prompt;
    EXPECT_EQ(SizeByVelocity(m, prompt), 1);
    EXPECT_LE(std::stof(m.view.main.Text1[0].Text), 4.1f);
    EXPECT_GT(m.unit.SizeNo, 6);
}

TEST(FlowLimits, ColumnsByTheSpecialSections)
{
    Model m;
    EXPECT_EQ(MaxFlowFirstRule(m, 12, 0), 25500);
    EXPECT_EQ(MaxFlowSecondRule(m, 12, 0), 25500);
    EXPECT_EQ(MaxFlowFirstRule(m, 9, 123), 123); // a size not listed keeps the limit
    EXPECT_EQ(MinFlow(12, 0), 6300);
    m.sections.PosRec = 1;
    m.sections.SecType[1] = 42; // plate recuperator: at most 44000
    EXPECT_EQ(MaxFlowFirstRule(m, 25, 0), 44000);
    EXPECT_EQ(MaxFlowSecondRule(m, 35, 0), 44000);
    EXPECT_EQ(MaxFlowFirstRule(m, 12, 0), 23000);
    m.sections.SecType[1] = 46; // reserve fan: the first rule stays standard, the second takes recovery
    EXPECT_EQ(MaxFlowFirstRule(m, 30, 0), 67000);
    EXPECT_EQ(MaxFlowSecondRule(m, 30, 0), 75000);
    m.sections.PosHum = 2;
    m.sections.SecType[2] = 62;
    EXPECT_EQ(MaxFlowFirstRule(m, 12, 0), 17700);
    EXPECT_EQ(MaxFlowFirstRule(m, 9, 0), 40500);
}

TEST(VelocityLimit, HeatersAndCoolersOfTheStream)
{
    Model m;
    m.sections.NSec = 2;
    m.sections.SecNElm = {0, 1, 1};
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 7.0f);
    m.sections.ElmName[1][1] = "N1";
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 4.6f);
    m.sections.PosRec = 2;
    m.sections.SecType[2] = 42;
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 7.0f); // heat recovery lifts the heater's limit
    m.sections.ElmName[2][1] = "C2";
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 4.1f);
    EXPECT_FLOAT_EQ(VelocityLimit(m, 1), 7.0f); // the other stream
}

} // namespace
} // namespace qo
