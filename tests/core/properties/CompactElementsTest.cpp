// The element calculation of compact-unit sections: each kind, its failure
// messages, and what a failure clears.
#include <gtest/gtest.h>

#include "numbers/Numbers.h"
#include "properties/CompactElements.h"
#include "properties/CompactRecovery.h"

namespace qo {
namespace {

// A two-section compact unit of size 3 on the supply side: section 1 of
// `code` (element 1), section 2 a fan; 1000 m3/h each way, a listed variant.
struct Unit {
    Model m;
    ScriptedPrompt prompt;
    explicit Unit(int code, float area = 0.18f)
    {
        m.unit.UnitType = 8;
        m.unit.ChanSize = m.unit.SizeNo = 3;
        m.series.SizeTab[3] = {60, 30};
        SectionList& s = m.sections;
        s.NSec = 2;
        s.SecType[1] = static_cast<std::uint8_t>(code);
        s.SecType[2] = 13;
        s.ElmNo[1][code == 1 ? 2 : 1] = 1;
        s.ElmArea[1][1] = area;
        s.ElmUser[1][1] = s.ElmUser[1][2] = 1; // the tests' values stay
        m.circuits.AirFlowIn = {1000, 1000};
        m.circuits.AirFlow = {1000, 1000};
        s.Tables.MSFlexGrid3[0].SetRows(2);
    }
    ElementData& el() { return m.elements; }
    void Run() { RaschElJXO(m, prompt, 1); }
};

TEST(CompactElements, ElectricHeaterTakesTheSmallestStepThatCarriesTheLoad)
{
    // 1000 m3/h from -20 degC: about 20.5 kW to 46.6 degC, 32 kW to 100 degC.
    struct Case {
        float t2;
        float power;
    };
    for (const Case c : {Case{46.6f, 22.5f}, Case{-10, 15}, Case{100, 0}}) {
        Unit u(48);
        u.el().ElmT1[1] = -20;
        u.el().ElmT2[1] = c.t2;
        u.Run();
        EXPECT_EQ(u.el().ElmEff[1], c.power) << u.el().CoilQ[1];
        EXPECT_EQ(u.m.sections.SecFlagK[1], c.power == 0 ? 1 : 0);
    }
    Unit big(48);
    big.el().ElmT1[1] = -20;
    big.el().ElmT2[1] = 100;
    big.Run();
    ASSERT_EQ(big.prompt.shown.size(), 1u);
    EXPECT_NE(big.prompt.texts()[0].find("Выбор возможен из следующих калориферов: 15, 22.5, 30 кВт"), std::string::npos);
    EXPECT_EQ(big.m.view.main.Label4, "Проблема с элементом!");
    EXPECT_EQ(big.m.view.props.Label14.Shown(), " 60-30/0");
}

// A load just above the largest step of the size (30 kW at size 3) is told
// as more than that step, never as the step itself, and as the figure the
// element keeps, which its page and the sheets show.
TEST(CompactElements, ALoadAboveTheLargestStepIsToldAboveIt)
{
    int told = 0;
    for (float t2 = 85; t2 < 100; t2 += 0.1f) {
        Unit u(48);
        u.el().ElmT1[1] = -20;
        u.el().ElmT2[1] = t2;
        u.Run();
        const float load = u.el().CoilQ[1];
        if (!(load > 30 && load < 30.5f)) continue;
        SCOPED_TRACE(testing::Message() << "load " << load << " kW");
        ASSERT_EQ(u.prompt.shown.size(), 1u);
        const std::string need = "Необходимо " + Format(load, 1) + "кВт.";
        EXPECT_NE(u.prompt.texts()[0].find(need), std::string::npos) << u.prompt.texts()[0];
        ++told;
    }
    EXPECT_GT(told, 0) << "some outlet gives a load just above 30 kW";
}

TEST(CompactElements, MixingFollowsTheRecirculationShare)
{
    for (const auto& [share, t] : {std::pair{0, -20.0f}, {100, 22.0f}, {25, -9.5f}}) {
        Unit u(18);
        u.el().ElmT1[1] = -20;
        u.el().ElmT2[1] = 22;
        u.el().ElmRows[1] = static_cast<std::uint8_t>(share);
        u.Run();
        EXPECT_FLOAT_EQ(u.el().ElmTw1[1], t);
        EXPECT_FLOAT_EQ(u.m.view.props.TCarry, t);
    }
}

TEST(CompactElements, HeatRecoveryNeedsAFlowRatioFrom066To15)
{
    for (const auto& [exhaust, ok] : {std::pair{660.0f, true}, {1500.0f, true}, {659.0f, false}, {1501.0f, false}}) {
        for (int code : {44, 54, 55}) {
            Unit u(code);
            u.m.circuits.AirFlowIn[1] = exhaust;
            u.el().ElmT1[1] = -20;
            u.el().ElmT2[1] = 22;
            u.el().ElmRH2[1] = 50;
            u.Run();
            SCOPED_TRACE(std::to_string(code) + " " + std::to_string(exhaust));
            EXPECT_EQ(u.m.view.props.ElmCalcCode == 6, !ok);
            EXPECT_EQ(u.el().ElmEff[1] > 0, ok);
            if (!ok) {
                // Every recovery, code 55 too, reports the flow ratio; the supply leaves at the outdoor temperature.
                EXPECT_EQ(u.prompt.texts().back(),
                          "Измените параметры рекуператора/регенератора и проверьте соотношения расходов притока и вытяжки !");
                EXPECT_FLOAT_EQ(u.el().ElmTw1[1], -20);
            }
        }
    }
}

TEST(CompactElements, RecuperatorAboveFiveMetresASecondIsReportedNotSilentlyZero)
{
    Unit u(42, 0.05f); // 1000 m3/h through 0.05 m2: 5.6 m/s
    u.el().ElmT1[1] = -20;
    u.el().ElmT2[1] = 22;
    u.el().ElmRH2[1] = 40;
    u.el().ElmEff[1] = 55; // an earlier result
    u.Run();
    EXPECT_EQ(u.el().ElmEff[1], 0);
    EXPECT_EQ(u.m.sections.SecFlagK[1], 1);
    EXPECT_EQ(u.m.view.props.ElmCalcCode, 6);
    EXPECT_EQ(u.prompt.shown.size(), 1u);
}

TEST(CompactElements, RecuperatorWithExhaustAtTenDegreesShowsOnlyTheRatioMessage)
{
    Unit u(42);
    u.el().ElmT1[1] = -20;
    u.el().ElmT2[1] = 10;
    u.Run();
    EXPECT_EQ(u.prompt.shown.size(), 1u);
    Unit cold(43);
    cold.el().ElmT1[1] = -20;
    cold.el().ElmT2[1] = 9;
    cold.Run();
    ASSERT_EQ(cold.prompt.shown.size(), 2u);
    EXPECT_EQ(cold.prompt.shown[0].icon, PromptIcon::Information);
}

TEST(CompactElements, PlateRecuperatorAboveZeroOutdoorsKeepsTheEfficiencyOfZeroDegrees)
{
    EXPECT_FLOAT_EQ(PlateRecuperatorBase(5, 22, 40), PlateRecuperatorBase(0, 22, 40));
    EXPECT_GT(PlateRecuperatorBase(5, 22, 40), 40);
    EXPECT_EQ(PlateRecuperatorBase(-10, 45, 40), 0); // exhaust outside the bands
    // -20 outdoors lies between the -30 and -15 curves of the 10..25 band.
    const float low = PlateRecuperatorBase(-30, 22, 30), high = PlateRecuperatorBase(-15, 22, 30);
    const float mid = PlateRecuperatorBase(-20, 22, 30);
    EXPECT_TRUE((low <= mid && mid <= high) || (high <= mid && mid <= low));
    Unit u(54);
    u.el().ElmT1[1] = 8;
    u.el().ElmT2[1] = 22;
    u.el().ElmRH2[1] = 40;
    u.Run();
    EXPECT_GT(u.el().ElmEff[1], 30);
}

TEST(CompactElements, WaterHeaterTooSmallClearsItsWaterSideAndReportsTheReachableTemperature)
{
    Unit u(12, 0.05f);
    u.el().ElmT1[1] = -30;
    u.el().ElmT2[1] = 60;
    u.el().ElmTw1[1] = 95;
    u.el().ElmTw2[1] = 70;
    u.el().CoilGw[1] = 1.5f;
    u.el().CoilDPw[1] = 9;
    u.el().CoilRes4[1] = 0.5f;
    u.m.run.InCalc = 1; // a run decides the rows and stays silent
    u.m.run.Set(Verdict::Valid);
    u.Run();
    EXPECT_TRUE(u.prompt.shown.empty());
    EXPECT_EQ(u.el().CoilGw[1], 0);
    EXPECT_EQ(u.el().CoilDPw[1], 0);
    EXPECT_EQ(u.el().CoilRes4[1], 0);
    EXPECT_EQ(u.m.sections.SecFlagK[1], 1);
    u.m.run.InCalc = 2; // a calculation of another kind in progress decides the rows and reports
    u.Run();
    ASSERT_EQ(u.prompt.shown.size(), 1u);
    EXPECT_EQ(u.prompt.texts()[0].rfind("В данном типоразмере недостаточно мощности нагревателя. Максимально возможная температура", 0), 0u);
}

// A temperature far beyond any box's range (from a file) is checked before
// anything is converted from it: the element fails with the general coil
// message, never with a reachable temperature made of an overflowed number.
TEST(CompactElements, TemperaturesBeyondRangeFailWithTheCoilMessage)
{
    const struct {
        int code;
        float t1, tw1;
        int lang;
        const char* message;
    } cases[] = {
        {12, 1e20f, 95, 0, "Ошибка в расчёте параметров теплообменников. Проверьте данные!"},
        {12, -1e20f, 95, 1, "Coil error. Check data!"},
        {12, -30, 1e20f, 0, "Ошибка в расчёте параметров теплообменников. Проверьте данные!"},
        {10, 1e20f, 7, 0, "Ошибка в расчёте параметров теплообменников. Проверьте данные!"},
        {11, 3e38f, 7, 1, "Coil error. Check data!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.t1 << " " << c.tw1);
        Unit u(c.code, 0.05f);
        u.m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        u.el().ElmT1[1] = c.t1;
        u.el().ElmT2[1] = c.code == 12 ? 60.0f : 12.0f;
        u.el().ElmTw1[1] = c.tw1;
        u.el().ElmTw2[1] = c.code == 12 ? 70.0f : 12.0f;
        u.el().ElmRH1[1] = 50;
        u.m.run.InCalc = 2;
        u.m.run.Set(Verdict::Valid);
        u.Run();
        EXPECT_EQ(u.prompt.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(u.m.sections.SecFlagK[1], 1);
    }
}

// A cooler whose outlet lies above its inlet (from a file) would warm the
// air: it fails with the coil message, never with a negative power.
TEST(CompactElements, ACoolerThatWouldWarmTheAirFails)
{
    for (int code : {10, 11}) {
        SCOPED_TRACE(code);
        Unit u(code);
        u.el().ElmT1[1] = 28.5f;
        u.el().ElmT2[1] = 35;
        u.el().ElmTw1[1] = 7;
        u.el().ElmTw2[1] = 12;
        u.el().ElmRH1[1] = 43;
        u.Run();
        EXPECT_EQ(u.prompt.texts(), std::vector<std::string>{"Ошибка в расчёте параметров теплообменников. Проверьте данные!"});
        EXPECT_EQ(u.m.sections.SecFlagK[1], 1);
        EXPECT_FALSE(u.el().CoilQ[1] < 0);
    }
}

TEST(CompactElements, WaterHeaterInReachGetsItsRowsWaterFlowAndKv)
{
    Unit u(12);
    u.el().ElmT1[1] = -5;
    u.el().ElmT2[1] = 18;
    u.el().ElmTw1[1] = 95;
    u.el().ElmTw2[1] = 70;
    u.m.run.InCalc = 2;
    u.m.run.Set(Verdict::Valid);
    u.Run();
    EXPECT_TRUE(u.el().ElmRows[1] == 2 || u.el().ElmRows[1] == 3);
    EXPECT_GT(u.el().CoilQ[1], 7);
    EXPECT_GT(u.el().CoilGw[1], 0);
    EXPECT_GT(u.el().CoilRes4[1], 0);
    EXPECT_EQ(u.m.sections.SecFlagK[1], 0);
}

TEST(CompactElements, NothingOnAnotherSideDuringACandidateOrWhileAFileIsRead)
{
    for (int variant = 0; variant < 3; ++variant) {
        Unit u(48);
        u.el().ElmT1[1] = -20;
        u.el().ElmT2[1] = 20;
        if (variant == 0) u.m.sections.SecSide[1] = 1;
        if (variant == 1) u.m.run.InCalc = 1; // CalcOk 0
        if (variant == 2) u.m.run.FileLoad = 1;
        u.Run();
        EXPECT_EQ(u.el().CoilQ[1], 0) << variant;
    }
}

TEST(CompactElements, StepsTextOfEachSize)
{
    EXPECT_EQ(ElectricHeaterSteps(3), "15, 22.5, 30");
    EXPECT_EQ(ElectricHeaterSteps(8), "45, 60");
    EXPECT_EQ(ElectricHeaterSteps(9), "");
}

} // namespace
} // namespace qo
