/*
 * Checks two duty-point helpers against a hand-built model. Pdin is checked only at two sample
 * values. FanDataLoad copies one variant's wheel and motor catalogue rows into the current
 * circuit's slots, using the variant's wheel name and motor key. The second call shows that an
 * unknown wheel leaves the earlier fan data while the motor is still loaded.
 */
#include <gtest/gtest.h>

#include "calc/DutyPoint.h"

namespace qo {
namespace {

TEST(Pdin, DynamicPressures)
{
    EXPECT_FLOAT_EQ(Pdin(3600, 1), 0.6f);
    // A zero second argument gives exactly zero, so this checks equality rather than a float
    // tolerance.
    EXPECT_EQ(Pdin(5000, 0), 0.0f);
}

TEST(FanDataLoad, FirstFanRowAndLastMotorRow)
{
    Model m;
    // Loaded values must land in index 1, the current side, while index 0 stays untouched.
    m.circuits.CurSide = 1;
    const auto V = [](auto v) { return Variant(v); };
    using I = std::int64_t;
    // Both rows carry wheel "630Z"; the first row's values (18000, 2200) must win.
    m.catalogue.RsFan = MakeMemoryRecordset({
        {V(I{1}), V(std::string("630Z")), V(I{18000}), V(I{1900}), V(I{2200}), V(1700.0), V(0.02), V(0.0), V(0.0),
         V(0.0), V(I{0}), V(10.0), V(0.01), V(0.0), V(0.0), V(0.0)},
        {V(I{2}), V(std::string("630Z")), V(I{1}), V(I{1}), V(I{1}), V(1.0), V(1.0), V(1.0), V(1.0), V(1.0), V(I{0}),
         V(1.0), V(1.0), V(1.0), V(1.0), V(1.0)},
    });
    // Both motor rows share key 7, so the later row "M-B" is the one expected.
    m.catalogue.RsMotor = MakeMemoryRecordset({
        {V(I{7}), V(std::string("M-A")), V(5.5), V(I{2900}), V(I{2}), V(10.6), V(I{3000})},
        {V(I{7}), V(std::string("M-B")), V(7.5), V(I{2910}), V(I{2}), V(14.2), V(I{3000})},
    });
    auto variants = MakeMemoryRecordset({{V(I{1}), V(I{12}), V(std::string("630Z")), V(I{7})},
                                         {V(I{2}), V(I{12}), V(std::string("500Z")), V(I{7})}});
    // Selects the variant row whose first field is 1: wheel "630Z", motor 7.
    FanDataLoad(m, 1, variants.get());
    EXPECT_EQ(m.circuits.FanLmax[1], 18000);
    EXPECT_EQ(m.circuits.FanNmax[1], 2200);
    EXPECT_EQ(m.circuits.FanKP[1][1], 0.02);
    EXPECT_EQ(m.circuits.FanMark[1], "630Z");
    EXPECT_EQ(m.circuits.MotName[1], "M-B");
    EXPECT_FLOAT_EQ(m.circuits.MotN[1], 7.5f);
    EXPECT_EQ(m.circuits.MotRec[1], 2910);
    EXPECT_EQ(m.circuits.MotF6[1], 3000);
    EXPECT_EQ(m.circuits.FanLmax[0], 0); // the other circuit stays
    // A fan missing from "Fans" keeps the fan data; its motor is still loaded.
    FanDataLoad(m, 2, variants.get());
    EXPECT_EQ(m.circuits.FanMark[1], "630Z");
    EXPECT_EQ(m.circuits.MotName[1], "M-B");
}

} // namespace
} // namespace qo
