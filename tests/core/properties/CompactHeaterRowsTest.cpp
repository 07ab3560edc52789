// A compact unit's water heater is worked out at the flow of the variant the
// window shows: its rows by the coil rule at that flow (two rows when the
// rise is at most 0.71 of what the coil reaches there, as long as the inlet
// is above -35 degC), its load at that flow, and the unit's losses with the
// coil of those rows. Where two rows would lower the losses so much that the
// fan ran at a flow that asks for three, three rows are kept.
#include <gtest/gtest.h>

#include <string>

#include "core/project/ProjectSteps.h"
#include "core/run/CompactUnits.h"
#include "charts/CompactChart.h"
#include "numbers/Numbers.h"
#include "treatment/Psychrometrics.h"
#include "treatment/WaterHeater.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

struct HeaterCase {
    const char* flow;
    float t1, t2;
    bool shipped = false; // the deviations and throttling the shipped settings file holds, else the built-in ones
    friend void PrintTo(const HeaterCase& c, std::ostream* os) { *os << c.flow << " m3/h, " << c.t1 << " to " << c.t2 << " degC" << (c.shipped ? ", shipped settings" : ""); }
};

class CompactHeaterRows : public ::testing::TestWithParam<HeaterCase> {};

// Fan V1 and water heater N1 on water 95/70, 150 Pa, run as the user runs it.
TEST_P(CompactHeaterRows, AreThoseOfTheFlowShown)
{
    const HeaterCase c = GetParam();
    Model m = test::CompactUnit({{13, 0, 0}, {12, 0, 1}}, c.flow, "150");
    const std::size_t e = m.sections.ElmNo[2][1];
    ASSERT_NE(e, 0u);
    m.sections.ElmUser[2][1] = 1;
    m.elements.ElmT1[e] = c.t1;
    m.elements.ElmT2[e] = c.t2;
    m.elements.ElmTw1[e] = 95;
    m.elements.ElmTw2[e] = 70;
    if (c.shipped) {
        SettingsStore& s = m.view.settings;
        s.Text3 = s.Text4 = "10";
        s.Text17 = "200";
        s.Text18 = "100";
        s.Text19 = s.Text20 = "5";
    }
    ScriptedPrompt prompt;
    test::RunAsTheUserDoes(m, prompt);
    ASSERT_EQ(m.run.CalcOk(), 1) << testing::PrintToString(prompt.texts());

    const float L = m.circuits.AirFlow[0];
    EXPECT_EQ(Format(L, 0), m.view.main.Text3[0].Text) << "the flow shown";
    const auto ruleAt = [&](Model& at, float flow) {
        const float V = flow / 3600 / at.sections.ElmArea[2][1];
        const double reach = Tnagrev(at, c.t1, 95, 70, V) - c.t1;
        return c.t2 - c.t1 <= 0.71 * reach && c.t1 > -35 ? 2 : 3;
    };
    const int rows = ruleAt(m, L);
    if (m.elements.ElmRows[e] != rows) {
        // Only three rows where two would run the fan where they do not do.
        EXPECT_EQ(m.elements.ElmRows[e], 3) << "at " << L << " m3/h";
        Model twoRows = m;
        twoRows.elements.ElmRows[e] = 2;
        FanDrawJXO(twoRows, twoRows.view.main.VariantIdx + 1);
        const float L2 = twoRows.circuits.AirFlow[0];
        EXPECT_GT(L2, L);
        EXPECT_EQ(ruleAt(twoRows, L2), 3) << "two rows would run at " << L2 << " m3/h";
    }
    EXPECT_EQ(Format(m.elements.CoilQ[e], 1), Format(QRaschet(L / 3600, c.t2, c.t1), 1));
    // The losses shown are those of the unit at that flow with that coil.
    const float shownLoss = m.circuits.DPint[0];
    dPElementsJXO(m, -1);
    EXPECT_FLOAT_EQ(m.circuits.DPint[0], shownLoss);
}

INSTANTIATE_TEST_SUITE_P(Flows, CompactHeaterRows,
                         ::testing::Values(HeaterCase{"800", -30, 20}, HeaterCase{"1000", -30, 20}, HeaterCase{"800", -36, 10},
                                           HeaterCase{"600", -30, 20},
                                           HeaterCase{"800", -30, 20, true}, HeaterCase{"900", -30, 20, true}));

} // namespace
} // namespace qo
