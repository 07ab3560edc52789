#include "treatment/WaterHeater.h"

#include <gtest/gtest.h>

#include <cmath>

#include "treatment/CalcError.h"
#include "core/treatment/CoilTestUnit.h"

namespace qo {
namespace {

// Fitted temperatures are narrowed to single precision twice (curve and
// interpolation); at about 100 degC that moves them by under 2e-5 K.
constexpr double kHeaterFitTolerance = 1e-4;

struct FitCase {
    float tin, tw1, tw2, V;
    double expected; // degC, worked out in double from the fit table
    const char* what;
};

TEST(WaterHeater, ReferenceFit)
{
    const FitCase cases[] = {
        {-26, 95, 70, 3.0F, 44.16114910714262, "tm 82.5 between the 70 and 90 curves"},
        {20, 60, 40, 0, 50.1180000000002, "tm 50 still calculated; V 0 gives the constant"},
        {20, 80, 60, 2, 53.57942857142848, "tm exactly 70: the 70 curve"},
        {20, 100, 80, 2, 71.32114285714245, "tm exactly 90: the 90 curve"},
        {20, 150, 110, 2, 105.41714285714225, "tm 130 extrapolates the 90/110 pair"},
        {0, 95, 70, 2, 60.579357142856914, "inlet between the table inlets"},
        {-60, 95, 70, 2.5F, 40.63406249999993, "inlet at the cold table inlet"},
        {-70, 95, 70, 2.5F, 38.09684374999996, "inlet below it: extrapolated"},
    };
    for (const auto& c : cases) {
        Model m;
        m.view.props.ElmCalcCode = 9;
        EXPECT_NEAR(Tnagrev(m, c.tin, c.tw1, c.tw2, c.V), c.expected, kHeaterFitTolerance) << c.what;
        EXPECT_EQ(m.view.props.ElmCalcCode, 0) << c.what;
    }
}

TEST(WaterHeater, FitBelowItsWaterRange)
{
    Model m;
    EXPECT_EQ(Tnagrev(m, 20, 59.8F, 40, 2), 0); // tm 49.9
    EXPECT_EQ(m.view.props.ElmCalcCode, 1);
    EXPECT_THROW(Tnagrev(m, 20, 95, 70, INFINITY), CalcError);
}

TEST(WaterHeater, RowFactors)
{
    struct Case {
        std::uint8_t size;
        float two, three;
    };
    const Case cases[] = {{6, 0.801F, 0.908F},  {7, 0.775F, 0.906F},  {8, 0.821F, 0.917F}, {12, 0.775F, 0.885F},
                          {20, 0.774F, 0.944F}, {25, 0.816F, 0.872F}, {30, 0.816F, 0.872F}, {35, 0.774F, 0.872F},
                          {10, 0, 0}};
    for (const auto& c : cases) {
        Model m;
        m.unit.SizeNo = c.size;
        EXPECT_EQ(HeaterRowFactor(m, 2), c.two) << int(c.size);
        EXPECT_EQ(HeaterRowFactor(m, 3), c.three) << int(c.size);
        EXPECT_EQ(HeaterRowFactor(m, 4), 0) << int(c.size);
    }
}

// Coil results are stored as their display reads back (0.1 or 0.01), so
// they are compared with the display value itself (EXPECT_FLOAT_EQ: equal up
// to the float's representation of that decimal); the worked values are
// chosen well away from a rounding boundary of the display.
// A heater element e at position 1, slot 1, with its own fields passed.
struct HeaterUnit : test::CoilTestUnit {
    HeaterUnit(float t1, float t2, float tw1, float tw2, std::uint8_t e = 1)
        : e(e)
    {
        m.sections.ElmNo[1][1] = e;
        m.elements.ElmT1[e] = t1;
        m.elements.ElmT2[e] = t2;
        m.elements.ElmTw1[e] = tw1;
        m.elements.ElmTw2[e] = tw2;
        m.elements.ElmRH1[e] = 45;
        SetAir(10800, 3.0F);
    }
    std::uint8_t Calc() { return HeaterCalc(m, prompt, m.elements.ElmT1[e], m.elements.ElmT2[e], m.elements.ElmTw1[e], m.elements.ElmTw2[e], 1, 1, e); }
    void ExpectFailed() const { ExpectCoilFailed(e, 1); }
    std::uint8_t e;
    ScriptedPrompt prompt;
};

TEST(WaterHeater, DesignCaseChoosesTwoRows)
{
    // -26 -> 20 degC, water 95/70, 3 m/s, 10800 m3/h: the fit gives 44.16 degC;
    // 3 rows rise 62.1 K, 2 rows 54.4 K, both reach 46 K.
    HeaterUnit u(-26, 20, 95, 70);
    u.m.elements.CoilFlg[1] = 7;
    ASSERT_EQ(u.Calc(), 2);
    EXPECT_EQ(u.m.elements.CoilFlg[1], 0);
    // 353/293.16 * 3 m3/s * 1.005 * 46 K = 166.9995 kW, stored to 0.1
    EXPECT_FLOAT_EQ(u.m.elements.CoilQ[1], 167.0F);
    // 167 * 3600 / 972 / 4.19 / 25 = 5.9047 m3/h
    EXPECT_FLOAT_EQ(u.m.elements.CoilGw[1], 5.90F);
    // 2-row coil: 0.5 * 5.9^2 = 17.405 kPa
    EXPECT_FLOAT_EQ(u.m.elements.CoilDPw[1], 17.4F);
    // 5.9 / sqrt(0.174) = 14.144
    EXPECT_FLOAT_EQ(u.m.elements.CoilRes4[1], 14.14F);
    // -26 degC at 45 % warmed to 20 degC: 1.1 %
    EXPECT_EQ(u.m.elements.ElmRH2[1], 1);
    EXPECT_EQ(u.m.elements.ElmConn1[1], "G 1 1/4");
    EXPECT_TRUE(u.prompt.shown.empty());
}

TEST(WaterHeater, RowCountAtItsBoundaries)
{
    // Inlet 0 degC, so the required rise is the outlet temperature itself and
    // can be set to exactly the 2- or 3-row rise.
    Model fitModel;
    fitModel.unit.SizeNo = 12;
    const float T = Tnagrev(fitModel, 0, 95, 70, 3.0F);
    const float rise2 = static_cast<float>(static_cast<double>(T) * HeaterRowFactor(fitModel, 2));
    const float rise3 = static_cast<float>(static_cast<double>(T) * HeaterRowFactor(fitModel, 3));
    struct Case {
        float t2;
        std::uint8_t rows;
        const char* what;
    };
    const Case cases[] = {
        {rise2, 2, "2-row rise equal to the required rise: 2 rows"},
        {std::nextafter(rise2, 100.0F), 3, "just above the 2-row rise: 3 rows"},
        {rise3, 3, "3-row rise equal to the required rise: 3 rows"},
        {std::nextafter(rise3, 100.0F), 1, "just above the 3-row rise: failed"},
    };
    for (const auto& c : cases) {
        HeaterUnit u(0, c.t2, 95, 70);
        EXPECT_EQ(u.Calc(), c.rows) << c.what;
        if (c.rows == 1) u.ExpectFailed();
    }
}

TEST(WaterHeater, FailurePaths)
{
    struct Case {
        float t1, t2, tw1, tw2;
        std::uint8_t inCalc;
        float area; // 0: as set by the unit
        const char* what;
    };
    const Case cases[] = {
        {-26, 60, 95, 70, 0, 0, "3 rows do not reach 60 degC"},
        {-26, 20, 95, 70, 0, -1, "zero face area: no finite velocity"},
        {-55, 20, 130, 70, 0, 0, "inlet below -50: no saturation pressure"},
        {20, 10, 95, 70, 0, 0, "outlet below inlet: negative capacity"},
        {20, 10, 95, 70, 1, 0, "negative capacity during a unit calculation run"},
        // Mended: during a run a negative capacity went on, and with reversed
        // water temperatures its water flow came out positive, so the heater
        // passed as calculated.
        {20, 10, 70, 95, 1, 0, "water temperatures reversed, negative capacity, during a run"},
        {-26, 20, 70, 70, 0, 0, "equal water temperatures"},
        {-26, 20, 95, 100, 0, 0, "water heated in the coil"},
        // Mended: a mean water temperature below the fit gave a 0 degC reference
        // outlet, which a cold inlet took as a real rise.
        {-40, -10, 45, 35, 0, 0, "mean water 40 degC, below the fit"},
    };
    for (const auto& c : cases) {
        HeaterUnit u(c.t1, c.t2, c.tw1, c.tw2);
        u.m.run.InCalc = c.inCalc;
        if (c.area < 0) u.m.sections.ElmArea[1][1] = 0;
        u.m.elements.CoilQ[1] = u.m.elements.CoilGw[1] = u.m.elements.CoilDPw[1] = u.m.elements.CoilRes4[1] = 5;
        EXPECT_EQ(u.Calc(), 1) << c.what;
        u.ExpectFailed();
    }
}

TEST(WaterHeater, OutletAbove100FailsInTheHumidityStep)
{
    // Hot water reaches both outlets; above 100 degC there is no saturation
    // pressure to find the outlet humidity with.
    HeaterUnit at99(20, 99, 200, 180);
    EXPECT_NE(at99.Calc(), 1);
    HeaterUnit at101(20, 101, 200, 180);
    EXPECT_EQ(at101.Calc(), 1);
    at101.ExpectFailed();
}

TEST(WaterHeater, WaterDropAbove80KpaFailsWithOneWarningPerRun)
{
    HeaterUnit u(-26, 20, 95, 70);
    u.m.unit.SizeNo = 20; // 100 G^2 kPa
    EXPECT_EQ(u.Calc(), 1);
    u.ExpectFailed();
    EXPECT_EQ(u.Calc(), 1);
    ASSERT_EQ(u.prompt.shown.size(), 1U);
    EXPECT_NE(u.prompt.shown[0].text.find("80кПа"), std::string::npos);
}

TEST(WaterHeater, CoilMissingFromTableGetsMinimumDrop)
{
    HeaterUnit u(-26, 20, 95, 70);
    u.m.unit.SizeNo = 8;
    EXPECT_EQ(u.Calc(), 2);
    EXPECT_FLOAT_EQ(u.m.elements.CoilDPw[1], 0.1F);
    // 5.9 / sqrt(0.001)
    EXPECT_FLOAT_EQ(u.m.elements.CoilRes4[1], 186.57F);
}

TEST(WaterHeater, ElementNumbersUpTo50HaveCoilResults)
{
    HeaterUnit high(-26, 20, 95, 70, 50);
    EXPECT_EQ(high.Calc(), 2);
    EXPECT_FLOAT_EQ(high.m.elements.CoilQ[50], 167.0F);
    EXPECT_EQ(high.m.elements.CoilFlg[50], 0);

    // An element number outside 1..50 fails without touching any array.
    HeaterUnit none(-26, 20, 95, 70);
    float t1 = -26, t2 = 20, tw1 = 95, tw2 = 70;
    const Model before = none.m;
    EXPECT_EQ(HeaterCalc(none.m, none.prompt, t1, t2, tw1, tw2, 1, 1, 51), 1);
    EXPECT_EQ(HeaterCalc(none.m, none.prompt, t1, t2, tw1, tw2, 1, 1, 0), 1);
    EXPECT_EQ(none.m.elements.CoilFlg, before.elements.CoilFlg);
    EXPECT_EQ(none.m.elements.CoilQ, before.elements.CoilQ);
}

TEST(WaterHeater, OutletHumidity)
{
    // A stored inlet humidity of 0 becomes 1 first; 20 -> 40 degC at 1 %
    // gives 0.34 %, stored as 1 %.
    HeaterUnit dry(20, 40, 95, 70);
    dry.m.elements.ElmRH1[1] = 0;
    EXPECT_NE(dry.Calc(), 1);
    EXPECT_EQ(dry.m.elements.ElmRH1[1], 1);
    EXPECT_EQ(dry.m.elements.ElmRH2[1], 1);
    // 10 degC at 80 % (d 6.14 g/kg) warmed to 25 degC: 30.8 %, whole per cent.
    HeaterUnit humid(10, 25, 95, 70);
    humid.m.elements.ElmRH1[1] = 80;
    EXPECT_NE(humid.Calc(), 1);
    EXPECT_EQ(humid.m.elements.ElmRH2[1], 31);
}

TEST(WaterHeater, AutomaticHumidificationHeaters)
{
    // First heater: full 3-row capacity, outlet to the whole degree:
    // -26 + (44.16 + 26) * 0.885 = 36.09 -> 36 degC.
    HeaterUnit first(-26, 20, 95, 70);
    first.m.view.props.Check4 = 1;
    first.m.view.props.Combo9.List = {"Нет", "1"};
    first.m.view.props.Combo9.ListIndex = 1;
    EXPECT_EQ(first.Calc(), 3);
    EXPECT_EQ(first.m.elements.ElmT2[1], 36);
    EXPECT_FLOAT_EQ(first.m.elements.CoilQ[1], 213.4F); // 353/309.16 * 3 * 1.005 * 62
    // 0.4 * 7.55^2 = 22.8 kPa (3-row coil)
    EXPECT_FLOAT_EQ(first.m.elements.CoilDPw[1], 22.8F);

    // While the chain holds it, its outlet temperature stays.
    first.m.elements.ElmT2[1] = 30;
    first.m.view.props.HumPreheatSet = 1;
    EXPECT_EQ(first.Calc(), 3);
    EXPECT_EQ(first.m.elements.ElmT2[1], 30);

    // Second heater: heats to the process outlet temperature.
    HeaterUnit second(10, 40, 95, 70);
    second.m.view.props.Check4 = 1;
    second.m.view.props.Combo10.List = {"Нет", "1"};
    second.m.view.props.Combo10.ListIndex = 1;
    second.m.view.props.Text26 = "25";
    EXPECT_EQ(second.Calc(), 2);
    EXPECT_EQ(second.m.elements.ElmT2[1], 25);
    second.m.view.props.Text26 = "warm";
    EXPECT_EQ(second.Calc(), 1);

    // With the process off the lists have no effect.
    HeaterUnit off(10, 40, 95, 70);
    off.m.view.props.Combo10 = second.m.view.props.Combo10;
    off.m.view.props.Combo9.List = {"Нет", "1"};
    off.m.view.props.Combo9.ListIndex = 1;
    EXPECT_EQ(off.Calc(), 2);
    EXPECT_EQ(off.m.elements.ElmT2[1], 40);
}

} // namespace
} // namespace qo
