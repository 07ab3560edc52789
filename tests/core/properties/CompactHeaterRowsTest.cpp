// A compact unit's water heater is worked out at the flow of the variant the
// window shows: its rows by the coil rule at that flow (two rows when the
// rise is at most 0.71 of what the coil reaches there, as long as the inlet
// is above -35 degC), its load at that flow, and the unit's losses with the
// coil of those rows.
#include <gtest/gtest.h>

#include <string>

#include "core/project/ProjectSteps.h"
#include "core/run/CompactUnits.h"
#include "numbers/Numbers.h"
#include "treatment/Psychrometrics.h"
#include "treatment/WaterHeater.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

struct HeaterCase {
    const char* flow;
    float t1, t2;
    friend void PrintTo(const HeaterCase& c, std::ostream* os) { *os << c.flow << " m3/h, " << c.t1 << " to " << c.t2 << " degC"; }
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
    ScriptedPrompt prompt;
    test::RunAsTheUserDoes(m, prompt);
    ASSERT_EQ(m.run.CalcOk(), 1) << testing::PrintToString(prompt.texts());

    const float L = m.circuits.AirFlow[0];
    EXPECT_EQ(Format(L, 0), m.view.main.Text3[0].Text) << "the flow shown";
    const float V = L / 3600 / m.sections.ElmArea[2][1];
    const double reach = Tnagrev(m, c.t1, 95, 70, V) - c.t1;
    const int rows = c.t2 - c.t1 <= 0.71 * reach && c.t1 > -35 ? 2 : 3;
    EXPECT_EQ(m.elements.ElmRows[e], rows) << "at " << L << " m3/h, " << V << " m/s, reach " << reach << " K";
    EXPECT_EQ(Format(m.elements.CoilQ[e], 1), Format(QRaschet(L / 3600, c.t2, c.t1), 1));
    // The losses shown are those of the unit at that flow with that coil.
    const float shownLoss = m.circuits.DPint[0];
    dPElementsJXO(m, -1);
    EXPECT_FLOAT_EQ(m.circuits.DPint[0], shownLoss);
}

INSTANTIATE_TEST_SUITE_P(Flows, CompactHeaterRows,
                         ::testing::Values(HeaterCase{"800", -30, 20}, HeaterCase{"1000", -30, 20}, HeaterCase{"800", -36, 10},
                                           HeaterCase{"600", -30, 20}));

} // namespace
} // namespace qo
