#include <gtest/gtest.h>

#include <cmath>

#include "charts/ChannelChart.h"
#include "charts/ChartScale.h"
#include "charts/SeriesCatalogues.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "platform/Prompt.h"

namespace qo {
namespace {

TEST(ChartTicks, StepsFollowTheRoundedRange)
{
    const std::pair<float, float> flow[] = {{400, 100}, {500, 200}, {2000, 200}, {2100, 500}, {4000, 500},
                                            {4100, 1000}, {10000, 1000}, {10100, 3000}, {450, 100}, {550, 200}};
    for (const auto& [lmax, step] : flow) EXPECT_EQ(FlowTickStep(lmax), step) << lmax;
    const std::pair<float, float> pressure[] = {{450, 50}, {500, 100}, {1000, 100}, {1050, 200}, {2000, 200}, {2050, 500}, {425, 50}, {475, 100}};
    for (const auto& [pmax, step] : pressure) EXPECT_EQ(PressureTickStep(pmax), step) << pmax;
}

TEST(ChartScale, DynamicPressureAndPolynomials)
{
    SeriesCatalogue c;
    c.SizeTab[3] = {50, 20};
    EXPECT_FLOAT_EQ(PdinSize(c, 0.5f, 3), 15.0f); // 5 m/s
    EXPECT_DOUBLE_EQ(DescendingPolynomial({0, 0, 0, 0, -0.5, 2, 7}, 2), 9);
    EXPECT_DOUBLE_EQ(AscendingPolynomial(std::array<double, 3>{7, 2, -0.5}, 2), 9);
}

// One fan row of family `type`: pressure P0 - a L^2 over the flow range,
// system demand Pf (L / flowIn)^2.
struct Fixture {
    Model m;
    explicit Fixture(int type, float lmax = 1000, float p0 = 500, float a = 0.0004f)
    {
        m.unit.UnitType = static_cast<std::uint8_t>(type);
        m.run.NetK = 1.2f;
        m.view.settings.Text17 = "250";
        m.series.CatRows = 1; // the series loaded holds the one row
        m.series.ListFan[1] = 1;
        m.view.main.VariantIdx = 0;
        m.view.main.List2.List = {"FAN 1"};
        m.view.main.List2.ListIndex = 0;
        auto& d = m.series.CatData[1];
        const bool single = type == 2 || type == 4;
        if (single) {
            d[0] = 1; // its curve record; its size is its row
            m.series.CurveRows = 1;
        }
        if (type == 3) d[7] = 1; // its size
        const int lmaxColumn = type == 2 ? 2 : type == 4 ? 1 : 0;
        d[static_cast<std::size_t>(lmaxColumn)] = lmax;
        d[static_cast<std::size_t>(lmaxColumn + 1)] = 600;
        m.series.CatPoly[1][4] = -a;
        m.series.CatPoly[1][6] = p0;
        m.series.SizeTab[1] = {1000, 1000}; // 10 m sides: next to no dynamic pressure
        m.series.SizeTab[6] = {1000, 1000}; // the size of monoblock rows 1..4
        m.unit.ChanSize = 1;
        Entered(500, 100);
    }
    void Entered(float flow, float pressure)
    {
        m.circuits.AirFlowIn[0] = flow;
        m.view.main.Text4[0].Text = SingleText(flow);
        m.view.main.Text13[0].Text = SingleText(pressure);
    }
    const FanChartModel& Chart() const { return m.view.main.Picture3Chart; }
    const ChartDots* Throttled() const
    {
        for (const auto& d : Chart().dots)
            if (d.colour == QbColor::LightRed) return &d;
        return nullptr;
    }
    bool HasLine(const std::string& text) const
    {
        for (const auto& l : Chart().lines)
            if (l == text) return true;
        return false;
    }
};

TEST(ChannelChartDuty, TheFirstFlowAboveTheEnteredOneWithinTheAllowedThrottling)
{
    Fixture f(6);
    ComputeChannelChart(f.m);
    // Surplus 500 - 0.0008 L^2 rounds to 250 Pa first at 559 m3/h.
    EXPECT_FLOAT_EQ(f.m.series.DutyL * 3600, 559);
    EXPECT_NEAR(f.m.series.DutyP, 375.0076, 0.001);
    EXPECT_EQ(f.m.circuits.ThrP[0], 250);
    EXPECT_EQ(f.m.view.main.Text3[0].Text, "559");
    EXPECT_EQ(f.m.view.main.Text2[0].Text, "375");
    EXPECT_EQ(f.m.view.main.Text12[0].Text, "250");
    EXPECT_EQ(f.m.view.main.Text10[0].Text, "125");
    EXPECT_FLOAT_EQ(f.m.circuits.AirFlow[0], f.m.series.DutyL);
    // The throttled system curve: 101 dots from 0, through the duty point.
    const ChartDots* throttled = f.Throttled();
    ASSERT_NE(throttled, nullptr);
    EXPECT_EQ(throttled->dots.size(), 101u);
    EXPECT_NEAR(throttled->dots[56].p, f.m.series.DutyP * (560.0 / 559) * (560.0 / 559), 0.01);
    EXPECT_TRUE(f.HasLine("Pдор= 250 Па(Pa)"));
}

TEST(ChannelChartDuty, AllowedThrottlingZeroTakesTheMeetingPoint)
{
    Fixture f(6);
    f.m.view.settings.Text17 = "0";
    ComputeChannelChart(f.m);
    // 500 - 0.0008 L^2 rounds to 0 or less first at 791 m3/h.
    EXPECT_FLOAT_EQ(f.m.series.DutyL * 3600, 791);
    EXPECT_EQ(f.m.circuits.ThrP[0], 0);
    EXPECT_EQ(f.Throttled(), nullptr);
}

TEST(ChannelChartDuty, ASystemMeetingTheFanBelowTheEnteredFlowGivesNoThrottling)
{
    Fixture f(6);
    f.Entered(900, 400);
    ComputeChannelChart(f.m);
    // 500 - 0.0004 L^2 >= 400 (L/900)^2 ends at 0.000894 L^2 = 500: L = 748.
    EXPECT_NEAR(f.m.series.DutyL * 3600, 748, 1);
    EXPECT_EQ(f.m.circuits.ThrP[0], 0);
    EXPECT_EQ(f.Throttled(), nullptr);
    EXPECT_EQ(f.m.view.main.Text12[0].Text, "0");
}

// The duty is taken on the first flow step at or past the system's curve.
// With no free pressure asked, a steep fan there gives a few Pa less than
// the unit's own 100 Pa: 2000 - 0.004 L^2 at 690 m3/h is 95.6 Pa. The free
// pressure shown is 0, not a negative one; one below the asked pressure but
// above 0 is shown as it is.
TEST(ChannelChartDuty, NoNegativeFreePressureWhereNoneWasAsked)
{
    Fixture f(2, 1000, 2000, 0.004f);
    f.m.circuits.DPint[0] = 100;
    f.m.view.settings.Text17 = "0";
    f.Entered(500, 0);
    ComputeChannelChart(f.m);
    ASSERT_FLOAT_EQ(f.m.series.DutyL * 3600, 690);
    ASSERT_NEAR(f.m.series.DutyP, 95.6, 0.1);
    EXPECT_EQ(f.m.view.main.Text10[0].Text, "0");
    EXPECT_TRUE(f.HasLine("Pcв= 0 Па"));

    Fixture asked(6);
    asked.Entered(900, 400);
    ComputeChannelChart(asked.m);
    // The fan meets the line at 748 m3/h and 276 Pa, below the 400 asked.
    EXPECT_EQ(asked.m.view.main.Text10[0].Text, Format(asked.m.series.DutyP, 0));
    EXPECT_NEAR(asked.m.series.DutyP, 276, 1);
}

// A throttled duty keeps what the fan gives above the system but whole
// pascals of throttling: 1449.5 - 2 L at 600 m3/h is 249.5 Pa, throttled by
// 250 (rounded to even) with no free pressure asked. Half a pascal short is
// no free pressure of -1.
TEST(ChannelChartDuty, NoNegativeFreePressureFromTheRoundedThrottling)
{
    Fixture f(2, 1000, 1449.5f, 0);
    f.m.series.CatPoly[1][5] = -2;
    f.Entered(500, 0);
    ComputeChannelChart(f.m);
    ASSERT_FLOAT_EQ(f.m.series.DutyL * 3600, 600);
    ASSERT_EQ(f.m.circuits.ThrP[0], 250);
    EXPECT_EQ(f.m.view.main.Text10[0].Text, "0");
}

// A fan whose curve ends at no pressure before the flow asked: the duty is
// taken on the step past its end, 500 - 0.0004 L^2 at 1119 m3/h, -0.9 Pa,
// with no free pressure asked. Neither the fan's pressure nor the free one
// is shown as -1.
TEST(ChannelChartDuty, NoNegativeFanPressureAtTheCurvesEnd)
{
    Fixture f(2, 1200);
    f.m.view.settings.Text17 = "0";
    f.Entered(1150, 0);
    ComputeChannelChart(f.m);
    ASSERT_LT(f.m.series.DutyP, -0.5f);
    EXPECT_EQ(f.m.view.main.Text2[0].Text, "0");
    EXPECT_TRUE(f.HasLine("P= 0 Па"));
    EXPECT_EQ(f.m.view.main.Text10[0].Text, "0");
}

TEST(ChannelChartDuty, ARegulatedVariantRunsFasterWithoutThrottling)
{
    Fixture f(7);
    f.m.series.CatData[1][2] = 2500; // nominal speed
    f.m.series.CatData[1][3] = 0.25f; // motor power, kW: the cap
    f.m.series.CatData[1][4] = 0.9f;
    f.m.series.CatInt3[0][1] = 3000;
    f.m.series.CatPoly2[1] = {0, 0.1, 20, 0, 0}; // W
    f.m.series.SizeTab[1] = {160, 0};
    f.m.view.main.List2.List = {"(f) VIR 160"};
    f.Entered(700, 300);
    ComputeChannelChart(f.m);
    const float q = 2500.0f / 3000.0f;
    // The system reaches the running-speed curve: (500 - 0.0004 L^2) / q^2 at L / q.
    const float Lrun = f.m.series.DutyL * 3600;
    EXPECT_GT(Lrun, 0);
    EXPECT_NEAR(f.m.series.DutyP, 300 * (Lrun / 700) * (Lrun / 700), 3);
    EXPECT_EQ(f.m.circuits.ThrP[0], 0);
    EXPECT_FALSE(f.HasLine("Pдор= 0 Па(Pa)"));
    ASSERT_EQ(f.Chart().legend.size(), 2u);
    EXPECT_EQ(f.Chart().legend[1].text, " част.(frq)60Гц(Hz) 3000 об/мин.(rpm)");
    EXPECT_EQ(f.Chart().warning, "Необходимо использование внешнего частотного регулирования!");
    EXPECT_EQ(f.m.view.main.Picture3FontSize, 5);
    // The fan laws: the power at the matching point of the nominal speed
    // times the cube of the speed ratio, and at least the air power.
    const float N = (0.1f * q * Lrun + 20) / (q * q * q) / 1000;
    ASSERT_LT(N, 0.25f); // below the motor's cap
    EXPECT_NEAR(f.m.circuits.FanRes4[0], N, 1e-5);
    EXPECT_GE(f.m.circuits.FanRes4[0], Lrun / 3600 * f.m.series.DutyP / 1000);
    EXPECT_TRUE(f.HasLine("Iмакс.= 0.9 А. U=220В(V)"));
    EXPECT_EQ(f.m.view.main.Text6[0].Text, Format(VelLF(std::round(Lrun), 3.14f * 0.16f * 0.16f / 4), 2));
}

TEST(ChannelChartPower, EachFamilyWritesItsOwnForm)
{
    Fixture six(6);
    six.m.series.CatData[1][3] = 0.37f;
    six.m.series.CatData[1][8] = 0.2f;
    six.m.series.CatPoly2[1] = {0, 0.0001, 0.1, 0, 0}; // kW: 0.156 at 560, capped at 0.2 only above
    ComputeChannelChart(six.m);
    EXPECT_EQ(six.m.view.main.Text7[0].Text, Format(0.0001f * 560 + 0.1f, 3));
    EXPECT_TRUE(six.HasLine("Nмех.ном= 0.37 кВт(kW)"));

    Fixture three(3);
    three.m.series.CatData[1][3] = 0.75f;
    three.m.series.CatData[1][2] = 2800;
    three.m.series.CatPoly2[1] = {1e-5, 0.1, 100, 0, 0}; // W
    ComputeChannelChart(three.m);
    const double Ld = three.m.series.DutyL * 3600.0;
    // Two decimals, as every other power: not 0.15xxxxx.
    EXPECT_EQ(three.m.view.main.Text7[0].Text, Format(static_cast<float>(1e-5 * Ld * Ld + 0.1 * Ld + 100) / 1000, 2));
    EXPECT_EQ(three.m.view.main.Text7[0].Text.size(), 4u) << three.m.view.main.Text7[0].Text;
    EXPECT_TRUE(three.HasLine("N(Nmax)= " + three.m.view.main.Text7[0].Text + " (0.75) кВт (kW)"));
    EXPECT_TRUE(three.HasLine("n max =2800 об/мин.(rpm)"));
    EXPECT_EQ(three.m.circuits.FanRes4[0], 0);

    Fixture mini(2);
    mini.m.series.CatData[1][5] = 6.5f; // unit power
    mini.m.series.CatData[1][1] = 6.0f; // heater power
    ComputeChannelChart(mini.m);
    EXPECT_EQ(mini.m.view.main.Text7[0].Text, "6.5");
    EXPECT_TRUE(mini.HasLine("Nmax= 0.5 кВт"));

    Fixture roof(4);
    roof.m.series.CatData[1][6] = 0.12f;
    roof.m.series.CatData[1][8] = 24;
    ComputeChannelChart(roof.m);
    EXPECT_EQ(roof.m.view.main.Text7[0].Text, "0.12");
    EXPECT_TRUE(roof.HasLine("Nmax= 0.12 кВт(kW)"));
    EXPECT_EQ(roof.m.view.main.Text11.Text, "24");
}

TEST(ChannelChartRoofFan, NoInternalLossAndAThrottledCurveEveryThirtyFromZero)
{
    Fixture f(4);
    f.m.circuits.DPint[0] = 55; // not the roof fan's
    ComputeChannelChart(f.m);
    EXPECT_EQ(f.m.view.main.Text9[0].Text, "");
    EXPECT_EQ(f.m.view.main.Text10[0].Text, Format(f.m.series.DutyP - f.m.circuits.ThrP[0], 0));
    const ChartDots* throttled = f.Throttled();
    ASSERT_NE(throttled, nullptr);
    EXPECT_EQ(throttled->dots.size(), 34u); // 0, 30, ... 990
    EXPECT_EQ(throttled->dots[1].x, 30);
    EXPECT_EQ(f.m.view.main.Text5.Text, "");
}

TEST(ChannelChartRoofFan, TheMarchStartsAtTheLeastFlowAndNothingStartsBeyondTheRange)
{
    Fixture f(4);
    f.m.series.CatData[1][4] = 200;
    ComputeChannelChart(f.m);
    EXPECT_EQ(f.Chart().curves[0].segments.front().x1, 200);
    EXPECT_EQ(f.Chart().dots[0].dots.front().x, 200);

    Fixture beyond(4);
    beyond.m.series.CatData[1][4] = 2000;
    beyond.m.circuits.ThrP[0] = 17;
    ComputeChannelChart(beyond.m);
    EXPECT_TRUE(beyond.Chart().curves[0].segments.empty());
    EXPECT_EQ(beyond.m.series.DutyL, 0);
    EXPECT_EQ(beyond.m.circuits.ThrP[0], 17);
}

// A single fan's curve may be any record the curve table holds, up to 55;
// its dynamic pressure is that of its own size row. A record the table does
// not hold has no chart.
TEST(ChannelChartSingleFan, TheCurveIsTheRecordTheRowNames)
{
    for (int type : {2, 4}) {
        for (int record : {20, 37, 55}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " record " << record);
            Fixture f(type);
            f.m.series.CatPoly[static_cast<std::size_t>(record)] = f.m.series.CatPoly[1];
            f.m.series.CatPoly[1] = {};
            f.m.series.CatData[1][0] = static_cast<float>(record);
            f.m.series.CurveRows = 55;
            EXPECT_TRUE(ComputeChannelChart(f.m).drawn);
            EXPECT_EQ(f.m.series.VariantSize, 1);
            EXPECT_GT(f.m.series.DutyP, 300); // on the curve of the record, P0 500
        }
        for (float record : {0.0F, 2.0F, 56.0F, 300.0F}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " missing record " << record);
            Fixture f(type);
            f.m.series.CatData[1][0] = record;
            EXPECT_FALSE(ComputeChannelChart(f.m).drawn);
            EXPECT_FALSE(f.Chart().shown);
        }
    }
}

struct VelocityCase {
    float flow;     // entered flow, which the duty point takes
    bool cooler;    // the line holds a cooler (else a water heater only)
    const char* shown;
    QbColor back;
};

class MonoblockVelocity : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(MonoblockVelocity, TurnsTheFieldLightRedAboveTheLimit)
{
    Fixture f(1, 3000, 1000, 0);
    f.m.series.SizeTab[6] = {50, 20}; // rows 1..4 are size 6: 0.1 m2
    f.Entered(GetParam().flow, 800);
    f.m.series.CoilFlag3 = 1;
    f.m.series.CoilFlag1 = GetParam().cooler ? 1 : 0;
    ComputeChannelChart(f.m);
    EXPECT_EQ(f.m.unit.ChanSize, 6);
    EXPECT_EQ(f.m.view.main.Text6[0].Text, Format(std::stof(GetParam().shown), 2));
    EXPECT_EQ(f.m.view.main.Text6[0].BackColor, GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonoblockVelocity,
                         ::testing::Values(VelocityCase{1800, false, "5.00", QbColor::White},
                                           VelocityCase{1804, false, "5.01", QbColor::LightRed},
                                           VelocityCase{1620, true, "4.50", QbColor::White},
                                           VelocityCase{1624, true, "4.51", QbColor::LightRed}));

TEST(MiniSupplyChart, AFlowBelowTheLeastOneWarnsAndMarksAProblem)
{
    for (int lang : {0, 1}) {
        for (float flow : {499.0f, 500.0f}) {
            Fixture f(2);
            f.m.unit.LangEng = static_cast<std::uint8_t>(lang);
            f.m.series.CatData[1][8] = 500; // least flow
            f.m.series.CatData[1][7] = 35;
            f.m.series.CatInt[1][0] = 1000;
            f.Entered(flow, 100);
            ScriptedPrompt prompt;
            ShowVariantChart(f.m, prompt);
            const bool low = flow < 500;
            ASSERT_EQ(prompt.shown.size(), low ? 1u : 0u);
            if (low) {
                EXPECT_EQ(prompt.shown[0].text, lang ? "Velocity (e/heater) is too low!" : "Скорость в электронагревателе слишком мала!");
            }
            EXPECT_EQ(f.m.run.CalcOk(), low ? 0 : 1);
            EXPECT_EQ(f.m.view.main.Text11.Text, "35");
            EXPECT_EQ(f.m.view.main.Text5.Text, "1000");
        }
    }
}

TEST(ChannelChartAxes, DisplayChoicesChangeCaptionsAndTickTexts)
{
    Fixture f(1, 3600);
    f.m.view.main.ChartFlowPerSecond = true;
    f.m.view.main.ChartTotalPressure = true;
    ComputeChannelChart(f.m);
    EXPECT_EQ(f.Chart().flowCaption, "L, м3/c");
    EXPECT_EQ(f.Chart().pressureCaption, "Pп, Па");
    EXPECT_EQ(f.Chart().flowTicks[1].label, Format(500.0 / 3600, 2)); // the tick at 500 m3/h
    EXPECT_EQ(f.m.view.main.Text3[0].Text, Format(f.m.series.DutyL * 3600, 0));

    Fixture roof(4);
    roof.m.view.main.ChartTotalPressure = true;
    ComputeChannelChart(roof.m);
    EXPECT_EQ(roof.Chart().pressureCaption, "Pп, Па (Pa)");
    EXPECT_EQ(roof.Chart().pressureTicks[0].label, "");
    EXPECT_EQ(roof.Chart().flowTicks[0].label, " 0 ");
}

TEST(ChannelChartRectangular, TheCurveEndsBeforeZeroPressureAndEnglishLabels)
{
    Fixture f(3, 1500);
    f.m.unit.LangEng = 1;
    ComputeChannelChart(f.m);
    const auto& segments = f.Chart().curves[0].segments;
    ASSERT_GT(segments.size(), 2u);
    // 500 - 0.0004 L^2 reaches 0 at 1118 m3/h.
    EXPECT_EQ(segments.back().x1, 1118);
    EXPECT_EQ(segments[1].p2, segments[0].p1); // each segment reaches back to the previous point
    EXPECT_TRUE(f.HasLine("Pдор= " + f.m.view.main.Text12[0].Text + " Pa"));
    EXPECT_TRUE(f.HasLine("Pfree= " + f.m.view.main.Text10[0].Text + " Pa"));
}

} // namespace
} // namespace qo
