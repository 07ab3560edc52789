// Section pressure drops of the compact units and their curve models.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/AirHelpers.h"
#include "unit/DropCurves.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

TEST(DropModels, CurvesAndMissingModels)
{
    // With argument 0 a curve gives its constant term: 0.0833 for model 1, and a negative value
    // for model 6.
    EXPECT_FLOAT_EQ(*dPpoly(0, 1), 0.0833333333333428f);
    EXPECT_LT(*dPpoly(0, 6), 0);
    // Models 23 and 40 are compared as whole optionals at each sampled point, so both must be
    // present and equal.
    for (float x : {0.5f, 2.0f, 4.5f}) EXPECT_EQ(dPpoly(x, 23), dPpoly(x, 40));
    // These model numbers have no curve, so the optional is empty rather than holding a zero drop.
    for (int model : {0, 26, 30, 32, 66}) EXPECT_FALSE(dPpoly(2, static_cast<std::uint8_t>(model)).has_value()) << model;
    // Model 48 is quadratic: at 2 it gives 7·4 + 35.03·2 + 0.43 ≈ 98.49.
    EXPECT_NEAR(*dPpoly(2, 48), 7.0 * 4 + 35.0285714285719 * 2 + 0.428571428570876, 1e-3);
}

// Builds a compact unit (UnitType 8) from (code, side) pairs in order. A section's side picks the
// circuit whose flow and totals it uses.
struct Compact {
    Model m;
    explicit Compact(std::initializer_list<std::pair<int, int>> sections) // (code, side)
    {
        m.unit.UnitType = 8;
        for (const auto& [code, side] : sections) {
            // NSec is incremented before use, so sections count from 1. Section i owns elements
            // 2i−1 and 2i; for example, section 2 owns elements 3 and 4.
            const std::size_t i = ++m.sections.NSec;
            m.sections.SecType[i] = static_cast<std::uint8_t>(code);
            m.sections.SecSide[i] = static_cast<std::uint8_t>(side);
            m.sections.ElmNo[i][1] = static_cast<std::uint8_t>(2 * i - 1);
            m.sections.ElmNo[i][2] = static_cast<std::uint8_t>(2 * i);
            // Only slot 1 gets a face area. Tests that pass velocity −1 derive their expectations
            // from VelLF(flow, 0.2).
            m.sections.ElmArea[i][1] = 0.2f;
        }
        m.sections.AreaFan = 0.25f;
        // Circuit 0 carries 2880 and circuit 1 carries 3600. The regenerator test relies on these
        // two differing.
        m.circuits.AirFlow = {2880, 3600};
    }
};

TEST(CompactDrops, FilterHeaterBlockAddsItsTwoParts)
{
    Compact c({{1, 0}});
    // At size 0 with 2 heater rows, the block uses curve 6 for its filter and curve 24 for its
    // heater.
    c.m.unit.SizeNo = 0;
    // Pollution 20 on element 1 scales the filter drop by 1 + 20/100 = 1.2.
    c.m.elements.ElmB1[1] = 20;
    c.m.elements.ElmRows[2] = 2;
    // A positive second argument applies this one velocity to every section instead of deriving it
    // from flow.
    dPElementsJXO(c.m, 3);
    const float filter = 1.2f * *dPpoly(3, 6), heater = *dPpoly(3, 24);
    EXPECT_FLOAT_EQ(c.m.sections.SecDP2[1][1], filter);
    EXPECT_FLOAT_EQ(c.m.sections.SecDP2[1][2], heater);
    EXPECT_FLOAT_EQ(c.m.sections.SecDP[1], filter + heater);
    EXPECT_FLOAT_EQ(c.m.circuits.DPint[0], filter + heater);
}

TEST(CompactDrops, RegeneratorCountsOnceOnEachStreamAtItsOwnVelocity)
{
    Compact c({{44, 0}, {13, 0}, {13, 1}});
    dPElementsJXO(c.m, -1);
    // The regenerator's quadratic is taken at the velocity of flow L through the 0.2 face area.
    const auto value = [](float L) {
        const double v = VelLF(L, 0.2f);
        return static_cast<float>(1.32713178294574 * v * v + 50.5937984496122 * v - 0.18372093023254);
    };
    EXPECT_FLOAT_EQ(c.m.circuits.RecDP[0], value(2880));
    EXPECT_FLOAT_EQ(c.m.circuits.RecDP[1], value(3600));
    // The fan sections 13 add nothing, so each circuit's total is the regenerator drop taken at
    // its own flow.
    EXPECT_FLOAT_EQ(c.m.circuits.DPint[0], value(2880));
    EXPECT_FLOAT_EQ(c.m.circuits.DPint[1], value(3600));
    // The section's own SecDP holds the 3600 value of circuit 1, even though the section stands on
    // side 0.
    EXPECT_FLOAT_EQ(c.m.sections.SecDP[1], value(3600));
}

TEST(CompactDrops, PlateRecuperatorOfTheSupplyIsCountedOnceThroughItsRecoveryDrop)
{
    Compact c({{55, 0}});
    c.m.unit.SizeNo = 2;
    dPElementsJXO(c.m, -1);
    EXPECT_FLOAT_EQ(c.m.circuits.DPint[0], *dPpoly(VelLF(2880, 0.2f), 61));
    // The other circuit also gets a drop; only its sign is checked.
    EXPECT_GT(c.m.circuits.DPint[1], 0);
}

TEST(CompactDrops, ElectricHeaterModelByPowerAndSize)
{
    struct Case {
        float power;
        int sizeNo, model; // 0: no model, drop 0
    };
    // The largest size (SizeNo 8) has its own 45 and 60 kW heaters.
    for (const Case k : {Case{30, 5, 17}, Case{30, 3, 20}, Case{30, 4, 19}, Case{30, 0, 0}, Case{15, 1, 19}, Case{60, 7, 17}, Case{4.5f, 1, 0}, Case{45, 8, 17},
                         Case{60, 8, 17}, Case{45, 6, 16}, Case{60, 5, 18}, Case{30, 7, 16}, Case{30, 8, 0}}) {
        Compact c({{48, 0}});
        c.m.unit.SizeNo = static_cast<std::uint8_t>(k.sizeNo);
        c.m.elements.ElmEff[1] = k.power;
        dPElementsJXO(c.m, 2);
        // A negative curve value is clamped to zero. Cases with model 0, such as 30 kW at size 0
        // or 4.5 kW at size 1, drop exactly 0.
        EXPECT_FLOAT_EQ(c.m.sections.SecDP[1], k.model == 0 ? 0.0f : std::max(0.0f, *dPpoly(2, static_cast<std::uint8_t>(k.model))))
            << k.power << " kW, size " << k.sizeNo;
    }
}

// A heater whose need no stage gives has no power (0), yet stands in the
// air: it drops what the heater of its size that drops the most drops.
TEST(CompactDrops, AHeaterWithoutAStageCountsTheLargestDropOfItsSize)
{
    struct Case {
        int sizeNo;
        std::vector<int> models; // the curves of the size's heaters
    };
    for (const Case& k : {Case{0, {18, 20}}, Case{5, {16, 17, 18}}, Case{8, {17}}}) {
        Compact c({{48, 0}});
        c.m.unit.SizeNo = static_cast<std::uint8_t>(k.sizeNo);
        c.m.elements.ElmEff[1] = 0;
        dPElementsJXO(c.m, 2);
        float largest = 0;
        // largest starts at 0, so curves that are all negative at velocity 2 would expect a drop
        // of 0.
        for (int model : k.models) largest = std::max(largest, *dPpoly(2, model));
        EXPECT_FLOAT_EQ(c.m.sections.SecDP[1], largest) << "size " << k.sizeNo;
        // The same drop reaches circuit 0's total.
        EXPECT_FLOAT_EQ(c.m.circuits.DPint[0], largest) << "size " << k.sizeNo;
    }
}

// A filter with a built-in damper stands in the air as the same filter
// without it: the cassette filter 63 takes the cassette filter's curve (3),
// the bag filter 64 the bag filter's (49), by size, polluted as they are.
TEST(CompactDrops, AFilterWithABuiltInDamperDropsAsTheSameFilterWithoutIt)
{
    struct Case {
        int code, sizeNo, model;
        int pollution;
    };
    const Case cases[] = {
        {63, 0, 3, 0}, {63, 3, 4, 0}, {63, 4, 4, 20}, {63, 5, 5, 0}, {63, 8, 5, 0},
        {64, 0, 9, 0}, {64, 1, 9, 10}, {64, 2, 10, 0}, {64, 4, 10, 0}, {64, 5, 11, 0}, {64, 8, 11, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " size " << k.sizeNo);
        // Fan 13 follows on the same side, so DPint[0] holds the filter drop alone.
        Compact c({{k.code, 0}, {13, 0}});
        c.m.unit.SizeNo = static_cast<std::uint8_t>(k.sizeNo);
        c.m.elements.ElmB1[1] = static_cast<std::uint8_t>(k.pollution);
        dPElementsJXO(c.m, -1);
        // Example: code 63 at size 4 with pollution 20 expects curve 4 at the supply velocity ×
        // 1.2.
        const float expected = *dPpoly(VelLF(2880, 0.2f), static_cast<std::uint8_t>(k.model)) * (1 + k.pollution / 100.0f);
        // The chosen curve must give a positive drop here, so the equality checks below test the
        // filter's curve and not a zero result.
        ASSERT_GT(expected, 0);
        EXPECT_FLOAT_EQ(c.m.sections.SecDP[1], expected);
        EXPECT_FLOAT_EQ(c.m.sections.SecDP2[1][1], expected);
        EXPECT_FLOAT_EQ(c.m.circuits.DPint[0], expected);
        // Swept at one velocity, as the element chart draws it.
        dPElementsJXO(c.m, 2.5f);
        // The pollution scaling applies unchanged at the fixed velocity 2.5.
        EXPECT_FLOAT_EQ(c.m.sections.SecDP[1], *dPpoly(2.5f, static_cast<std::uint8_t>(k.model)) * (1 + k.pollution / 100.0f));
    }
}

TEST(CompactDrops, OneVelocityForEverySectionStillSumsByCircuit)
{
    Compact c({{10, 0}, {11, 1}, {18, 1}});
    dPElementsJXO(c.m, 2.5f);
    // Code 10 drops 2.7 times curve 24.
    EXPECT_FLOAT_EQ(c.m.sections.SecDP[1], *dPpoly(2.5f, 24) * 2.7f);
    EXPECT_FLOAT_EQ(c.m.circuits.DPint[0], c.m.sections.SecDP[1]);
    // Circuit 1 sums its two sections, 2.1 × curve 24 plus a third of curve 50. A single velocity
    // does not merge the circuits.
    EXPECT_FLOAT_EQ(c.m.circuits.DPint[1], *dPpoly(2.5f, 24) * 2.1f + *dPpoly(2.5f, 50) / 3);
}

TEST(CompactDrops, SilencerBeyondSizeEightHasNoCurve)
{
    Compact c({{15, 0}});
    c.m.unit.SizeNo = 9;
    dPElementsJXO(c.m, 3);
    // Size 9 is beyond the silencer's curves, so the drop is exactly 0.
    EXPECT_EQ(c.m.sections.SecDP[1], 0);
}

} // namespace
} // namespace qo
