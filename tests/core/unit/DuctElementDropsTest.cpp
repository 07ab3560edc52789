#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "channel/HeaterStages.h"
#include "unit/ChannelLine.h"
#include "unit/DropCurves.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

// A line of family `family` of size `size` at `flowM3h` with the given element codes.
struct Line {
    Model m;
    Line(int family, int size, std::initializer_list<int> codes, float flowM3h = 1800)
    {
        m.unit.UnitType = static_cast<std::uint8_t>(family);
        m.unit.ChanSize = static_cast<std::uint8_t>(size);
        m.series.SizeTab[static_cast<std::size_t>(size)] = family == 7 ? std::array<std::int16_t, 2>{250, 0}
                                                                        : std::array<std::int16_t, 2>{50, 20};
        for (int code : codes) m.sections.SecType[++m.sections.NSec] = static_cast<std::uint8_t>(code);
        m.circuits.AirFlow[0] = flowM3h / 3600;
    }
    float Velocity() const
    {
        const auto& s = m.series.SizeTab[m.unit.ChanSize];
        if (m.unit.UnitType == 7) return m.circuits.AirFlow[0] / (0.25f * 0.25f * 3.14f / 4);
        return m.circuits.AirFlow[0] / (static_cast<float>(s[0]) * static_cast<float>(s[1]) / 10000);
    }
};

TEST(DuctElementDrops, RectangularDamperMixingBoxAndFan)
{
    Line line(3, 3, {duct::kDamper, duct::kMixing, duct::kFan});
    const DuctLineDrops d = dPElementsKan(line.m);
    const float v = line.Velocity(); // 5 m/s
    EXPECT_NEAR(d.element[1], *dPpoly(v, 1), 1e-3);
    EXPECT_NEAR(d.element[2], 2 * *dPpoly(v, 1), 1e-3);
    EXPECT_EQ(d.element[3], 0);
    EXPECT_NEAR(line.m.circuits.DPint[0], 3 * *dPpoly(v, 1), 1e-3);
    EXPECT_EQ(line.m.sections.SecDP[2], d.element[2]);
    EXPECT_EQ(d.missingModels, 0);
}

// Per element: family, size, code, options, power or rows, pollution, and
// the expected model and factor (0: no drop, no message; -1: missing model).
struct ElementCase {
    int family, size, code, opt0, opt1;
    float effOrRows;
    int pollution, model;
    float factor;
    bool byFlow = false; // round-line curves of the air flow
};

TEST(DuctElementDrops, ModelsByCodeOptionsAndSize)
{
    const ElementCase cases[] = {
        {3, 6, duct::kDamper, 0, 0, 0, 0, 1, 1},
        {3, 4, duct::kDamper, 0, 0, 0, 0, 2, 1},
        {3, 6, duct::kHeater, 1, 0, 15, 0, 17, 1},      // 15 kW electric in size 6
        {3, 2, duct::kHeater, 1, 0, 15, 0, 0, 0},       // no model: drop 0, no message
        {3, 5, duct::kHeater, 1, 0, 30, 0, 20, 1},      // the 30 kW heater of size 5
        {3, 5, duct::kHeater, 1, 0, 22.5f, 0, 19, 1},
        {1, 6, duct::kHeater, 1, 0, 30, 0, 19, 1},      // monoblock: the rectangular curves
        {3, 2, duct::kHeater, 0, 0, 0, 0, 24, 1},       // water, rows option 0
        {3, 2, duct::kHeater, 0, 0, 1, 0, 25, 1},
        {3, 1, duct::kFilter, 2, 1, 0, 10, 15, 1.1f},   // cassette G4: model 15 in every size
        {3, 9, duct::kFilter, 2, 1, 0, 0, 15, 1},
        {3, 5, duct::kFilter, 1, 1, 0, 0, 13, 1},
        {3, 2, duct::kFilter, 0, 2, 0, 0, 3, 1},
        {3, 8, duct::kFilter, 0, 0, 0, 20, 8, 1.2f},
        {3, 4, duct::kCooler, 0, 0, 0, 0, 24, 2.7f},
        {3, 4, duct::kCooler, 1, 0, 0, 0, 24, 2.1f},
        {3, 8, duct::kSilencer, 0, 0, 0, 0, 22, 1},
        {3, 11, duct::kSilencer, 0, 0, 0, 0, -1, 0},    // no silencer model for size 11
        {6, 5, duct::kRecuperator, 0, 0, 0, 0, 48, 1},
        {6, 6, duct::kRecuperator, 0, 0, 0, 0, 49, 1},
        {7, 5, duct::kHeater, 0, 0, 0, 0, 4, 1, true},  // water heater by the flow
        {7, 2, duct::kHeater, 0, 0, 0, 0, 2, 1, true},
        {7, 5, duct::kFilter, 0, 0, 0, 0, 11, 1, true},
        {7, 5, duct::kDamper, 0, 0, 0, 0, 1, 1},
        {7, 5, duct::kHeater, 1, 0, 12, 0, 14, 1},
        {7, 3, duct::kHeater, 1, 0, 12, 0, 0, 0},
        {7, 5, duct::kReturnValve, 0, 0, 0, 0, 6, 1},
        {7, 5, duct::kSilencer, 0, 0, 0, 0, 0, 0},
        {7, 10, duct::kFilter, 0, 0, 0, 0, -1, 0},      // model 16 does not exist
    };
    for (const ElementCase& c : cases) {
        Line line(c.family, c.size, {c.code});
        line.m.elements.ElmOpt[1][0] = static_cast<std::uint8_t>(c.opt0);
        line.m.elements.ElmOpt[1][1] = static_cast<std::uint8_t>(c.opt1);
        line.m.elements.ElmEff[1] = c.effOrRows;
        line.m.elements.ElmRows[1] = static_cast<std::uint8_t>(c.effOrRows);
        line.m.elements.ElmB1[1] = static_cast<std::uint8_t>(c.pollution);
        const DuctLineDrops d = dPElementsKan(line.m);
        const float x = c.byFlow ? 1800.0f : line.Velocity();
        const auto curve = c.family == 7 ? dPpolyL(x, c.model) : dPpoly(x, c.model);
        const float expected = c.model > 0 ? std::max(0.0f, *curve * c.factor) : 0.0f;
        EXPECT_NEAR(d.element[1], expected, 1e-3 * std::max(1.0f, expected)) << c.family << "/" << c.size << "/" << c.code;
        EXPECT_EQ(d.missingModels, c.model < 0 ? 1 : 0) << c.family << "/" << c.size << "/" << c.code;
    }
}

TEST(DuctElementDrops, ANegativeCurveValueAddsNothing)
{
    Line line(3, 1, {duct::kFilter, duct::kDamper}, 36); // 0.1 m/s: model 6 is negative
    line.m.sections.SecDP = {};
    line.m.sections.SecDP.fill(99);
    const DuctLineDrops d = dPElementsKan(line.m);
    EXPECT_LT(*dPpoly(line.Velocity(), 6), 0);
    EXPECT_EQ(d.element[1], 0);
    EXPECT_EQ(line.m.circuits.DPint[0], d.element[2]);
    EXPECT_EQ(line.m.sections.SecDP[5], 0); // erased beyond the line
}

// An electric heater whose need no stage of its size gives has no power
// (0), yet stands in the air: in every duct-line family it drops what the
// heater of its size that drops the most drops, and the line's loss counts it.
TEST(DuctElementDrops, AHeaterWithoutAStageCountsTheLargestDropOfItsSize)
{
    struct Case {
        int family, size;
        std::vector<int> models; // the curves of the size's heaters
    };
    const Case cases[] = {
        {1, 10, {17}},         // monoblock: 45 and 60 kW
        {3, 1, {18, 20}},      // 3 and 4.5 kW
        {3, 2, {18, 20}},      // 6 and 12 kW
        {3, 5, {18, 19, 20}},  // 15, 22.5 and 30 kW
        {6, 7, {16, 17, 18}},  // 15, 30, 45 and 60 kW
        {7, 2, {13, 15}},      // 0.5 .. 3 kW
        {7, 6, {13, 14}},      // 6 .. 18 kW
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " size " << c.size);
        Line line(c.family, c.size, {duct::kDamper, duct::kHeater});
        line.m.elements.ElmOpt[2][0] = 1;
        line.m.elements.ElmEff[2] = 0;
        const DuctLineDrops d = dPElementsKan(line.m);
        const float v = line.Velocity();
        float largest = 0;
        for (int model : c.models) largest = std::max(largest, *(c.family == 7 ? dPpolyL(v, model) : dPpoly(v, model)));
        ASSERT_GT(largest, 0);
        EXPECT_NEAR(d.element[2], largest, 1e-3 * largest);
        EXPECT_NEAR(line.m.circuits.DPint[0], d.element[1] + d.element[2], 1e-3);
        EXPECT_EQ(d.missingModels, 0);
    }
}

// Every electric heater the selection can choose, in every duct size of
// the rectangular and the round lines, passes air with a drop that rises
// with the flow.
TEST(DuctElementDrops, EveryChosenElectricHeaterHasADropRisingWithTheFlow)
{
    int heaters = 0;
    for (int family : {3, 7})
        for (int size = 1; size <= 10; ++size) {
            const UnitFamily stages = family == 7 ? UnitFamily::RoundLine : UnitFamily::RectangularLine;
            std::set<float> powers;
            for (int tenths = 1; tenths <= 600; ++tenths)
                if (const auto stage = SmallestSufficientStage(stages, size, static_cast<float>(tenths) / 10)) powers.insert(stage->kW);
            for (float kW : powers) {
                SCOPED_TRACE(testing::Message() << "family " << family << " size " << size << " " << kW << " kW");
                Line line(family, size, {duct::kHeater});
                line.m.elements.ElmOpt[1][0] = 1;
                line.m.elements.ElmEff[1] = kW;
                float previous = 0;
                for (float velocity : {1.0f, 2.5f, 4.0f}) {
                    line.m.circuits.AirFlow[0] = velocity * (family == 7 ? 0.25f * 0.25f * 3.14f / 4 : 0.1f);
                    const DuctLineDrops d = DuctElementDrops(line.m, static_cast<std::uint8_t>(size), line.m.circuits.AirFlow[0]);
                    EXPECT_GT(d.element[1], previous) << "at " << velocity << " m/s";
                    previous = d.element[1];
                }
                ++heaters;
            }
        }
    EXPECT_GE(heaters, 40);
}

} // namespace
} // namespace qo
