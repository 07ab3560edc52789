// A monoblock unit's electric heater takes the smallest stage of its size
// that covers its need, as the rectangular lines' heaters do: the run
// succeeds, the element shows that stage and counts that stage's drop in the
// unit's loss and its row. Only a need that no stage of the size covers
// gives the shortage message, which lists the size's stages.
#include <gtest/gtest.h>

#include <string>

#include "channel/ElementPicker.h"
#include "channel/HeaterStages.h"
#include "core/channel/ChannelFixture.h"
#include "core/shell/LoaderFixture.h"
#include "inputs/MainInputs.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

// Dry air at sea level, kg/m3, and its heat capacity, kJ/(kg K).
double AirDensity(double t) { return 101325 / (287.05 * (273.15 + t)); }
constexpr double kCp = 1.005;

struct HeaterDemand {
    const char* flow;
    float t1, t2;
    const char* pressure = "100";
};

class MonoblockElectricHeater : public test::LoaderTest {
protected:
    // The monoblock with an electric heater added, warming t1 to t2 at the
    // flow and pressure given, run (F5); the heater's position.
    int Run(const HeaterDemand& d)
    {
        StartProg(m);
        EXPECT_EQ(mnuU_Click(m, prompt, static_cast<int>(UnitFamily::Monoblock)), LoadResult::Ok);
        test::AddPickedKinds(m, prompt, {kHeaterKind});
        int position = 0;
        for (int p = 1; p <= m.sections.NSec; ++p)
            if (m.sections.SecType[static_cast<std::size_t>(p)] == duct::kHeater) position = p;
        EXPECT_NE(position, 0);
        const std::size_t e = static_cast<std::size_t>(position);
        m.elements.ElmOpt[e][0] = 1;
        m.elements.ElmT1[e] = d.t1, m.elements.ElmT2[e] = d.t2;
        EnterAirFlow(m, 0, d.flow);
        EnterFreePressure(m, 0, d.pressure);
        prompt.shown.clear();
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        return position;
    }

    // The need worked out, against rho * V * cp * dT at the flow the heater
    // works at.
    void ExpectTheNeedOfTheFlow(std::size_t e, const HeaterDemand& d)
    {
        const double flow = m.series.DutyL; // m3/s
        const double need = AirDensity(d.t2) * flow * kCp * (d.t2 - d.t1);
        EXPECT_NEAR(m.elements.CoilQ[e], need, 0.02 * need) << flow * 3600 << " m3/h";
    }
};

class StagedMonoblockHeater : public MonoblockElectricHeater, public ::testing::WithParamInterface<HeaterDemand> {};

TEST_P(StagedMonoblockHeater, TakesTheSmallestStageOfItsSizeThatCoversTheNeed)
{
    const HeaterDemand& d = GetParam();
    const int position = Run(d);
    const std::size_t e = static_cast<std::size_t>(position);
    ASSERT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!") << ::testing::PrintToString(prompt.texts());
    EXPECT_TRUE(prompt.shown.empty()) << ::testing::PrintToString(prompt.texts());
    ExpectTheNeedOfTheFlow(e, d);

    // The stage: one of the size's, covering the need, and no smaller one of the size would.
    const int size = m.unit.ChanSize;
    const float power = m.elements.ElmEff[e];
    const auto stage = StageOfPower(UnitFamily::Monoblock, size, power);
    ASSERT_TRUE(stage.has_value()) << power << " kW in size " << size;
    EXPECT_GE(power, m.elements.CoilQ[e]);
    for (float smaller = 0.5f; smaller < power; smaller += 0.5f)
        EXPECT_FALSE(StageOfPower(UnitFamily::Monoblock, size, smaller) && !(smaller < m.elements.CoilQ[e])) << smaller;
    EXPECT_EQ(m.elements.ElmRows[e], stage->variant);
    EXPECT_EQ(m.sections.SecFlagK[e], 0);

    // Its drop is that stage's, counted in the row and in the loss shown.
    const DuctLineDrops atTheDuty = DuctElementDrops(m, m.unit.ChanSize, m.circuits.AirFlow[0]);
    EXPECT_GT(m.sections.SecDP[e], 0);
    EXPECT_FLOAT_EQ(m.sections.SecDP[e], atTheDuty.element[e]);
    Model largest = m;
    largest.elements.ElmEff[e] = 0; // a heater without a stage counts the size's largest drop
    const float largestDrop = DuctElementDrops(largest, m.unit.ChanSize, m.circuits.AirFlow[0]).element[e];
    EXPECT_LE(m.sections.SecDP[e], largestDrop);
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(position, 7), Format(m.sections.SecDP[e], 1));
    EXPECT_NE(m.sections.Tables.MSFlexGrid1.At(position, 1), "");
    float drops = 0;
    for (int p = 1; p <= m.sections.NSec; ++p) drops += m.sections.SecDP[static_cast<std::size_t>(p)];
    EXPECT_NEAR(ParseNumber(m.view.main.Text9[0].Text).value_or(-1), drops, 1) << m.view.main.Text9[0].Text;
}

const HeaterDemand kCoveredNeeds[] = {
    {"500", -5, 10},  // 2.6 kW, the case that was refused
    {"800", -28, 18}, // 12 kW
    {"1000", -28, 18, "300"},
    {"1200", -20, 20},
    {"2500", -20, 18, "200"},
    {"3000", -25, 20, "150"},
};

INSTANTIATE_TEST_SUITE_P(Needs, StagedMonoblockHeater, ::testing::ValuesIn(kCoveredNeeds),
                         [](const ::testing::TestParamInfo<HeaterDemand>& info) {
                             return std::string("At") + info.param.flow + "m3h";
                         });

// 3000 m3/h warmed by 80 K needs some 74 kW, more than any stage of any size.
TEST_F(MonoblockElectricHeater, ANeedAboveTheLargestStageOfItsSizeIsTold)
{
    const HeaterDemand d{"3000", -30, 50, "150"};
    const std::size_t e = static_cast<std::size_t>(Run(d));
    ASSERT_EQ(m.view.main.Label4, "Проблема с элементом!");
    ExpectTheNeedOfTheFlow(e, d);
    EXPECT_EQ(m.elements.ElmEff[e], 0);
    const std::string list = StageList(UnitFamily::Monoblock, m.unit.ChanSize);
    ASSERT_NE(list, "");
    ASSERT_EQ(prompt.texts().size(), 1u) << ::testing::PrintToString(prompt.texts());
    const std::string text = prompt.texts().front();
    EXPECT_NE(text.find("Необходимо " + Format(m.elements.CoilQ[e], 1) + "кВт."), std::string::npos) << text;
    EXPECT_NE(text.find("Выбор возможен из следующих калориферов: " + list), std::string::npos) << text;
    EXPECT_EQ(m.sections.SecFlagK[e], 1);
}

} // namespace
} // namespace qo
