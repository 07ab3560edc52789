#include "treatment/HeatRecovery.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

struct RecoveryCase {
    float outdoor, exhaust; // degC
    std::uint8_t phi;       // exhaust humidity, %
    double expected;        // %, worked out in double from the node curves
    const char* what;
};

// Node values and the two interpolations are each narrowed to single
// precision (about 4e-6 at 50 %); 1e-4 % is far below any grid or band error.
constexpr double kTolerance = 1e-4;

TEST(HeatRecovery, EfficiencyGrid)
{
    const RecoveryCase cases[] = {
        {0.5F, 20, 50, 0, "outdoor above 0: outside the grid"},
        {0, 20, 50, 45.42722043899449, "outdoor exactly 0: the 0 degC node line"},
        {-15, 9.9F, 50, 0, "exhaust below 10"},
        {-15, 40.1F, 50, 0, "exhaust above 40"},
        {-15, 10, 50, 45.820825846682, "node (-15, 10), polynomial"},
        {-15, 10, 69, 50.82004645211205, "polynomial just below 70 %"},
        {-15, 10, 70, 51, "constant from 70 %"},
        {-15, 40, 50, 57.20964846830992, "node (-15, 40): exhaust 40 inclusive"},
        {-30, 10, 50, 48.32025181706318, "node (-30, 10)"},
        {-7.5F, 25, 70, 56, "midway between the constants 58 and 54"},
        {-37.5F, 40, 80, 65.5, "below -30 the cold band is extrapolated"},
        {-20, 22, 30, 45.8248869993418, "cold band, exhaust 10..25"},
        {-25, 30, 55, 56.022978278701885, "cold band, exhaust 25..40"},
        {-5, 12, 60, 46.39433632081186, "mild band, exhaust 10..15"},
        {-15, 15, 20, 45.05899664041599, "-15 belongs to the mild band: node (-15, 15)"},
        {-16, 15, 20, 44.97556297893587, "just colder: the cold band, which has no 15 degC node"},
        {0, 10, 0, 45, "(0, 10) is 45 at every humidity"},
        {0, 10, 99, 45, "(0, 10) is 45 at every humidity"},
    };
    for (const auto& c : cases) {
        float E = -1;
        KPDrecH(c.outdoor, c.exhaust, c.phi, E);
        EXPECT_NEAR(E, c.expected, kTolerance) << c.what;
    }
}

TEST(HeatRecovery, NodeCurvesMeetTheirConstantsAt70)
{
    const float outdoor[] = {-30, -15, 0};
    const float exhaust[] = {10, 15, 25, 40};
    for (float o : outdoor)
        for (float x : exhaust) {
            if (o == -30 && x == 15) continue; // no such node
            float below = 0, at = 0;
            // The polynomial's value at 70 itself is not reachable: compare 69.
            // The curves rise by well under 1 % per per cent there, while a
            // mistyped coefficient shows as a jump of several per cent.
            KPDrecH(o, x, 69, below);
            KPDrecH(o, x, 70, at);
            EXPECT_NEAR(below, at, 1.0) << o << " / " << x;
        }
}

TEST(HeatRecovery, MessageFollowsLanguage)
{
    Model m;
    ScriptedPrompt prompt;
    MsgRecupErr(m, prompt);
    m.unit.LangEng = 1;
    MsgRecupErr(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 2U);
    EXPECT_EQ(prompt.shown[0].text, "Ошибка в параметрах рекуператора/регенератора или увлажнителя!");
    EXPECT_EQ(prompt.shown[1].text, "Recuperator/regenerator or humidifier properties error!");
    EXPECT_EQ(prompt.shown[1].icon, PromptIcon::Exclamation);
}

} // namespace
} // namespace qo
