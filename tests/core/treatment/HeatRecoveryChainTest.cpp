// Heat-recovery efficiency models of the air-treatment chain.
#include "treatment/HeatRecoveryChain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numbers/Numbers.h"
#include "treatment/HeatRecovery.h"
#include "treatment/Psychrometrics.h"

namespace qo {
namespace {

// A unit holding one heat-recovery section of the given code at position 1
// with element 1; supply flow 10000 m3/h through `area` m2.
Model Recovery(std::uint8_t code, float area, float exhaustFlow = 10000, std::uint8_t size = 12)
{
    Model m;
    m.sections.NSec = 1;
    m.sections.SecType[1] = code;
    m.sections.ElmNo[1][1] = 1;
    m.sections.ElmArea[1][1] = area;
    m.unit.SizeNo = size;
    m.circuits.AirFlowIn = {10000, exhaustFlow};
    m.circuits.AirFlow = m.circuits.AirFlowIn;
    m.elements.ElmT1[1] = -15;
    m.elements.ElmT2[1] = 15;
    m.elements.ElmRH2[1] = 50;
    return m;
}

// Face area that gives velocity v at 10000 m3/h.
float AreaFor(float v) { return static_cast<float>(10000.0 / 3600 / v); }

TEST(HeatRecoveryChain, FlowRatioLimitsAreInclusive)
{
    for (std::uint8_t code : {42, 44, 55}) {
        for (auto [exhaust, ok] : std::vector<std::pair<float, bool>>{
                 {6600, true}, {15000, true}, {6500, false}, {15100, false}}) {
            Model m = Recovery(code, 1.5f, exhaust);
            m.elements.ElmT1[1] = -20;
            m.elements.ElmT2[1] = 22;
            m.elements.ElmEff[1] = 12.3f; // a previous result
            m.elements.ElmTw1[1] = 4.5f;
            const std::uint8_t code6 = HeatRecovery(m, 1, 1);
            EXPECT_EQ(code6, ok ? 0 : 6) << int(code) << " " << exhaust;
            if (!ok) {
                EXPECT_FLOAT_EQ(m.elements.ElmEff[1], 12.3f);
                EXPECT_FLOAT_EQ(m.elements.ElmTw1[1], 4.5f);
            }
        }
    }
    Model none = Recovery(42, 1.5f);
    none.circuits.AirFlowIn[0] = 0; // no entered supply flow: no ratio
    EXPECT_EQ(HeatRecovery(none, 1, 1), 6);
}

TEST(HeatRecoveryChain, RegeneratorModelB)
{
    struct Case {
        float v;
        std::uint8_t size;
        float eff;
    };
    for (const Case& c : std::vector<Case>{{0.5f, 12, 90.0f}, {2.0f, 12, 79.1f}, {2.0f, 25, 80.3f}}) {
        Model m = Recovery(44, AreaFor(c.v), 10000, c.size);
        EXPECT_EQ(HeatRecovery(m, 1, 1), 0);
        EXPECT_FLOAT_EQ(m.elements.ElmEff[1], c.eff) << c.v << " m/s, size " << int(c.size);
    }
}

TEST(HeatRecoveryChain, OutletTemperatureHeatAndLabels)
{
    Model m = Recovery(44, AreaFor(2.0f), 9000);
    m.elements.ElmT1[1] = -20;
    m.elements.ElmT2[1] = 22;
    EXPECT_EQ(HeatRecovery(m, 1, 1), 0);
    const float eff = m.elements.ElmEff[1];
    EXPECT_FLOAT_EQ(m.elements.ElmTw1[1], static_cast<float>(RoundFormat((22.0f - -20.0f) * eff / 100 + -20.0f, 1)));
    EXPECT_FLOAT_EQ(m.view.props.TCarry, m.elements.ElmTw1[1]);
    EXPECT_EQ(m.view.props.Label87.Shown(), SingleText(eff));
    EXPECT_EQ(m.view.props.Label27.Shown(), SingleText(m.elements.ElmTw1[1]));
    // The heat the supply air gains at its working flow (not the exhaust's
    // 9000 m3/h), density at the outlet temperature.
    EXPECT_EQ(m.view.props.Label62.Shown(), Format(QRaschet(10000.0f / 3600, m.elements.ElmTw1[1], -20), 1));
}

TEST(HeatRecoveryChain, RecuperatorModelA)
{
    // -26 degC outdoor, 20 degC exhaust at 70 %, ratio 0.9, 1.85 m/s: K 56.73, f(r) 0.9556, k(v) 1.0605.
    Model m = Recovery(42, 1.5f, 9000);
    m.elements.ElmT1[1] = -26;
    m.elements.ElmT2[1] = 20;
    m.elements.ElmRH2[1] = 70;
    EXPECT_EQ(HeatRecovery(m, 1, 1), 0);
    EXPECT_FLOAT_EQ(m.elements.ElmEff[1], 56.6f);
    EXPECT_FLOAT_EQ(m.elements.ElmTw1[1], 0.0f);

    // Size 6 carries the factor 0.87.
    Model six = Recovery(42, 1.5f, 9000, 6);
    six.elements.ElmT1[1] = -26;
    six.elements.ElmT2[1] = 20;
    six.elements.ElmRH2[1] = 70;
    HeatRecovery(six, 1, 1);
    EXPECT_NEAR(six.elements.ElmEff[1], 56.6225754643919 * 0.87, 0.051);
}

TEST(HeatRecoveryChain, ModelAOutsideItsCornersTakesTheNearestOnes)
{
    const auto eff = [](float t1, float t2) {
        Model m = Recovery(43, 1.5f);
        m.elements.ElmT1[1] = t1;
        m.elements.ElmT2[1] = t2;
        m.elements.ElmRH2[1] = 40;
        HeatRecovery(m, 1, 1);
        return m.elements.ElmEff[1];
    };
    EXPECT_FLOAT_EQ(eff(5, 20), eff(0, 20)); // outdoor air above 0 degC: the 0 degC corners
    EXPECT_FLOAT_EQ(eff(-10, 45), eff(-10, 40));
    EXPECT_FLOAT_EQ(eff(-10, 5), eff(-10, 10));
    EXPECT_GT(eff(5, 20), 30.0f); // an efficiency, not a bare factor near 1
}

TEST(HeatRecoveryChain, RecuperatorModelC)
{
    // Base efficiency KPDrecH(-15, 15, 50) times f(r) at r = 1, size 8 (no size factor).
    float base = 0;
    KPDrecH(-15, 15, 50, base);
    const double fr = 0.287273096501 - 1.259371503789 + 1.89872702511 + 0.078231222512;
    for (auto [v, kv] : std::vector<std::pair<float, double>>{{0.5f, 1.06}, {2.0f, 1.04}, {4.2f, 1.0}, {6.0f, 0.98}}) {
        Model m = Recovery(55, AreaFor(v), 10000, 8);
        EXPECT_EQ(HeatRecovery(m, 1, 1), 0);
        EXPECT_NEAR(m.elements.ElmEff[1], RoundFormat(kv * base * fr, 1), 0.051) << v;
    }
    // Size 20 multiplies the velocity factor by 1.14; the result is capped at 75 %.
    Model big = Recovery(56, AreaFor(0.5f), 10000, 20);
    HeatRecovery(big, 1, 1);
    EXPECT_FLOAT_EQ(big.elements.ElmEff[1], std::min(75.0f, static_cast<float>(RoundFormat(1.06 * 1.14 * base * fr, 1))));
}

TEST(HeatRecoveryChain, ModelCNeedsWarmExhaustAndFrostyOutdoorAir)
{
    Model cold = Recovery(55, 1.5f);
    cold.elements.ElmT2[1] = 10;
    EXPECT_EQ(HeatRecovery(cold, 1, 1), 6);

    // Outdoor air above 0 degC: the base efficiency is 0; the results are stored, then the failure.
    Model mild = Recovery(55, 1.5f);
    mild.elements.ElmT1[1] = 5;
    mild.elements.ElmT2[1] = 22;
    EXPECT_EQ(HeatRecovery(mild, 1, 1), 6);
    EXPECT_FLOAT_EQ(mild.elements.ElmEff[1], 0.0f);
    EXPECT_FLOAT_EQ(mild.elements.ElmTw1[1], 5.0f);
}

} // namespace
} // namespace qo
