// A coil that cannot do what is asked still stands in the air stream: the
// run ends with the problem at its section, yet the fan is chosen for the
// whole unit, the failed coil's air-side drop included. So does a compact
// unit's electric heater whose need no stage of its size gives. Its expected drop is
// read from the catalogue's own drop table (the row of its designation that
// drops the most) at the face velocity of the catalogue's free area.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/CompactUnits.h"
#include "core/run/RangePhysics.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "model/AirHelpers.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

constexpr int kFilterHeaterCooler = 32; // "FNC1": slots F1, N1, C1

// The largest drop, Pa, of the catalogue's rows of designation `name` at
// face velocity v.
double LargestRowDrop(const Model& m, const std::string& name, double v)
{
    double drop = 0;
    ScanAll(m.catalogue.RsSecAD.get(), drop_column::kRowCounter, [&](const Recordset& r) {
        if (FieldText(r, drop_column::kDesignation) != name) return;
        drop = std::max(drop, std::fabs(RowPolynomial(r, drop_column::kCoefficients, 6, v)));
    });
    return drop;
}

struct CoilDemand {
    float t1, rh1, t2, tw1, tw2;
};

struct FailedCoilCase {
    const char* name;
    int sizeIndex; // 1: size 7, 3: size 12
    int size;
    const char* flow;
    int slot; // 2: the heater N1, 3: the cooler C1
    CoilDemand demand;
};

class FailedCoilDrop : public ::testing::TestWithParam<FailedCoilCase> {};

TEST_P(FailedCoilDrop, TheFanIsChosenForTheFailedCoilToo)
{
    const FailedCoilCase& c = GetParam();
    SCOPED_TRACE(c.name);
    Model m = test::SectionalFamilyUnit(c.flow, "");
    SelectUnitSize(m, c.sizeIndex);
    EnterAirFlow(m, 0, c.flow);
    EnterFreePressure(m, 0, "400");
    test::PutBeforeTheFan(m, kFilterHeaterCooler);
    const int i = test::PositionOf(m, kFilterHeaterCooler);
    ASSERT_NE(i, 0);
    const std::uint8_t e = m.sections.ElmNo[i][c.slot];
    m.sections.ElmUser[i][c.slot] = 1;
    m.elements.ElmT1[e] = c.demand.t1, m.elements.ElmRH1[e] = static_cast<std::uint8_t>(c.demand.rh1);
    m.elements.ElmT2[e] = c.demand.t2, m.elements.ElmTw1[e] = c.demand.tw1, m.elements.ElmTw2[e] = c.demand.tw2;
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    ASSERT_EQ(m.unit.SizeNo, c.size);
    ASSERT_TRUE(ElementProblemShown(m)) << m.view.main.Label4 << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(m.run.ProblemPos(), i);

    const std::string& name = m.sections.ElmName[i][c.slot];
    const double v = VelLF(m.circuits.AirFlow[0], static_cast<float>(test::CatalogueFreeArea(name, c.size)));
    const double expected = LargestRowDrop(m, name, v);
    ASSERT_GT(expected, 0) << name;
    EXPECT_NEAR(m.sections.SecDP2[i][c.slot], expected, 0.005 * expected) << name << " at " << v << " m/s";
    // The loss shown counts it, and the fan meets the system of that loss.
    EXPECT_NEAR(test::range::ShownNumber(m.view.main.Text9[0].Text), test::range::SideDrops(m, 0), 1);
    EXPECT_EQ(test::range::SectionalFanFault(m, 0), "");
}

const FailedCoilCase kFailedCoils[] = {
    // 8000 m3/h through size 7: the cooler's water side exceeds 80 kPa.
    {"CoolerWaterSide", 1, 7, "8000", 3, {28.5f, 43, 16, 7, 12}},
    // No rows of the cooler cool 28 degC air to 0 degC.
    {"CoolerRows", 3, 12, "10000", 3, {28, 50, 0, 7, 12}},
    // No rows of the heater heat -28 degC air to 90 degC on water 95/70.
    {"HeaterRows", 3, 12, "10000", 2, {-28, 50, 90, 95, 70}},
};

INSTANTIATE_TEST_SUITE_P(Coils, FailedCoilDrop, ::testing::ValuesIn(kFailedCoils),
                         [](const ::testing::TestParamInfo<FailedCoilCase>& info) { return std::string(info.param.name); });


// A compact unit of filter, electric heater and fan, 2000 m3/h at 300 Pa,
// its heater warming -28 degC air to `outlet`, run (F5).
struct CompactHeaterRun {
    Model m;
    int position = 0; // the heater's section
};

CompactHeaterRun RunCompactHeater(float outlet)
{
    CompactHeaterRun r{test::CompactUnit({{section::kFilterEU3, 0, 0}, {section::kElectricHeater, 0, 1}, {section::kFan, 0, 2}}, "2000", "300")};
    r.position = test::PositionOf(r.m, section::kElectricHeater);
    const std::uint8_t e = r.m.sections.ElmNo[r.position][1];
    r.m.sections.ElmUser[r.position][1] = 1;
    r.m.elements.ElmT1[e] = -28, r.m.elements.ElmT2[e] = outlet;
    ScriptedPrompt prompt;
    mnuRun_Click(r.m, prompt);
    return r;
}

// At 13.96 degC the need, some 22.5 kW, takes the largest stage of the
// size the unit is chosen at; at 16.4 degC no stage of that size gives it.
// The failed heater still stands in the air: it drops at least what the
// largest heater of its size drops at the same flow, and the unit's loss,
// which the fan is chosen for, counts it.
TEST(FailedElectricHeaterDrop, TheFanIsChosenForTheFailedHeaterToo)
{
    const CompactHeaterRun largest = RunCompactHeater(13.96f);
    ASSERT_TRUE(SelectionShown(largest.m)) << largest.m.view.main.Label4;
    const float largestDrop = largest.m.sections.SecDP2[largest.position][1];
    ASSERT_GT(largestDrop, 0);

    const CompactHeaterRun failed = RunCompactHeater(16.4f);
    ASSERT_TRUE(ElementProblemShown(failed.m)) << failed.m.view.main.Label4;
    ASSERT_EQ(failed.m.unit.ChanSize, largest.m.unit.ChanSize);
    ASSERT_EQ(failed.m.circuits.AirFlow[0], largest.m.circuits.AirFlow[0]);
    EXPECT_GE(failed.m.sections.SecDP2[failed.position][1], largestDrop);
    double drops = 0;
    for (int i = 1; i <= failed.m.sections.NSec; ++i) drops += failed.m.sections.SecDP2[i][1];
    EXPECT_NEAR(test::range::ShownNumber(failed.m.view.main.Text9[0].Text), drops, 1);
}

} // namespace
} // namespace qo
