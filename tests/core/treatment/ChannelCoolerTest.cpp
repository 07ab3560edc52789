#include "treatment/ChannelCooler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "treatment/Cooler.h"
#include "treatment/Psychrometrics.h"

namespace qo {
namespace {

constexpr std::uint8_t kFreon = kDirectExpansionCoil;
constexpr std::uint8_t kWater = kWaterCoil;
constexpr std::uint8_t kE = 4; // element number

TEST(ChannelCooler, HumidityFactorByBand)
{
    struct Case {
        std::uint8_t kind, rh1;
        double expected;
        const char* what;
    };
    const Case cases[] = {
        {kWater, 30, 0.885 * 0.93, "halfway between 20 and 40"},
        {kWater, 20, 0.92 * 0.93, "20 lies in the band 20..40 and gives its support value"},
        {kWater, 80, 0.57 * 0.93, "80 lies in the band 60..80 and gives its support value"},
        {kWater, 10, 0.96 * 0.93, "below 20"},
        {kWater, 50, 0.765 * 0.93, "band 40..60"},
        {kWater, 100, 0.5 * 0.93, "top support point"},
        {kFreon, 20, 0.94 * 0.94, "freon support and multiplier"},
        {kFreon, 70, 0.69 * 0.94, "freon band 60..80"},
        {kFreon, 90, 0.62 * 0.94, "freon above 80"},
        {11, 40, 0.85 * 0.93, "every kind but 9 is a water coil"},
    };
    for (const Case& c : cases) EXPECT_NEAR(CoolerHumidityFactor(c.kind, c.rh1), c.expected, 1e-6) << c.what;
}

// The limit the coil reaches, as the routine derives it.
float Limit(Model& m, float t1, std::uint8_t rh1, std::uint8_t kind, float V)
{
    const float tmin = Tohlagd(m, t1, rh1, kind, V);
    return t1 - (t1 - tmin) * CoolerHumidityFactor(kind, rh1);
}

TEST(ChannelCooler, ReachableWaterCoolerSettlesTheOutletState)
{
    Model m;
    ScriptedPrompt prompt;
    const float limit = Limit(m, 28, 55, kWater, 2.5F);
    ASSERT_LT(limit, 20.0F);
    EXPECT_EQ(OhlVOV(m, prompt, 28, 20, kWater, 55, 2.5F, kE), ChannelCoolerStatus::Reachable);
    EXPECT_FLOAT_EQ(m.elements.CoilTLim, limit);
    const float I1 = I_Diagrama(d_Diagrama(P_Diagrama(28), 55), 28);
    EXPECT_NEAR(m.elements.ElmI1[kE], I1, 0.05);
    EXPECT_NEAR(m.elements.ElmI1[kE] * 10, std::round(m.elements.ElmI1[kE] * 10), 1e-3); // to 0.1
    const std::uint8_t rh2 = m.elements.ElmRH2[kE];
    EXPECT_GT(rh2, 55);
    EXPECT_LE(rh2, 100);
    EXPECT_FLOAT_EQ(m.elements.ElmI2[kE], I_Diagrama(d_Diagrama(P_Diagrama(20), rh2), 20));
    EXPECT_LT(m.elements.ElmI2[kE], m.elements.ElmI1[kE]);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(ChannelCooler, DryInletKeepsItsMoisture)
{
    // At 30 degC and 20 % the dew point lies below the coil surface (10.5 degC).
    Model m;
    ScriptedPrompt prompt;
    m.run.InCalc = 1;
    const float d1 = d_Diagrama(P_Diagrama(30), 20);
    ASSERT_LT(d1, d_Diagrama(P_Diagrama(10.5F), 100));
    EXPECT_EQ(OhlVOV(m, prompt, 30, 24, kWater, 20, 2.0F, kE), ChannelCoolerStatus::Reachable);
    EXPECT_EQ(m.elements.ElmRH2[kE], RhFromMoisture(d1, P_Diagrama(24)));
}

TEST(ChannelCooler, UnreachableOutletSetsNoCapacityAndKeepsTheOldOutletState)
{
    Model m;
    ScriptedPrompt prompt;
    m.elements.CoilQ[kE] = 12.5F;
    m.elements.ElmRH2[kE] = 77;
    m.elements.ElmI2[kE] = 33.3F;
    const float limit = Limit(m, 28, 55, kFreon, 2.5F);
    EXPECT_EQ(OhlVOV(m, prompt, 28, limit - 1, kFreon, 55, 2.5F, kE), ChannelCoolerStatus::Unreachable);
    EXPECT_EQ(m.elements.CoilQ[kE], 0);
    EXPECT_FLOAT_EQ(m.elements.CoilTLim, limit);
    EXPECT_EQ(m.elements.ElmRH2[kE], 77);
    EXPECT_FLOAT_EQ(m.elements.ElmI2[kE], 33.3F);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(ChannelCooler, MuchOversizedCoilWarnsOnlyOutsideARun)
{
    for (std::uint8_t inCalc : {0, 1}) {
        for (std::uint8_t lang : {0, 1}) {
            Model m;
            ScriptedPrompt prompt;
            m.run.InCalc = inCalc;
            m.unit.LangEng = lang;
            const ChannelCoolerStatus status = OhlVOV(m, prompt, 28, 27, kWater, 55, 2.5F, kE);
            if (inCalc == 1) {
                EXPECT_EQ(status, ChannelCoolerStatus::Reachable);
                EXPECT_TRUE(prompt.shown.empty());
                continue;
            }
            EXPECT_EQ(status, ChannelCoolerStatus::Oversized);
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
            EXPECT_EQ(prompt.shown[0].text,
                      lang ? "Cooler power is too high. Reduce outlet air temperature or decrease size of unit!"
                           : "Охладитель существенно переразмерен. Уменьшите температуру воздуха на выходе или "
                             "уменьшите типоразмер установки!");
            EXPECT_GT(m.elements.ElmRH2[kE], 0); // the outlet state is settled all the same
        }
    }
}

TEST(ChannelCooler, OutletHumidityIsCappedAtSaturation)
{
    // Humid air cooled to near the coil's limit ends close to saturation.
    Model m;
    ScriptedPrompt prompt;
    m.run.InCalc = 1;
    const float limit = Limit(m, 30, 80, kFreon, 3.5F);
    EXPECT_EQ(OhlVOV(m, prompt, 30, limit + 0.5F, kFreon, 80, 3.5F, kE), ChannelCoolerStatus::Reachable);
    EXPECT_LE(m.elements.ElmRH2[kE], 100);
    EXPECT_GE(m.elements.ElmRH2[kE], 90);
}

TEST(ChannelCooler, ElementOutsideTheSlotsFails)
{
    Model m;
    ScriptedPrompt prompt;
    EXPECT_EQ(OhlVOV(m, prompt, 28, 20, kWater, 55, 2.5F, 0), ChannelCoolerStatus::Unreachable);
    EXPECT_EQ(OhlVOV(m, prompt, 28, 20, kWater, 55, 2.5F, 51), ChannelCoolerStatus::Unreachable);
}

} // namespace
} // namespace qo
