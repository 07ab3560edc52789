/*
 * Checks that RoAir(0) equals 353/273.16 rounded once to float and falls as its argument rises,
 * and that VelLF divides hourly flow by 3600, then by area, giving infinities or NaN at zero area.
 */
#include "model/AirHelpers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(AirHelpers, DensityIsRoundedOnceToSingle)
{
    EXPECT_EQ(RoAir(0), static_cast<float>(353.0 / 273.16));
    EXPECT_GT(RoAir(-20), RoAir(20));
}

TEST(AirHelpers, VelocityDividesFlowThenArea)
{
    EXPECT_EQ(VelLF(3600, 1), 1.0f);
    EXPECT_EQ(VelLF(10000, 0.7f), static_cast<float>((10000.0 / 3600.0) / static_cast<double>(0.7f)));
    EXPECT_TRUE(std::isinf(VelLF(100, 0)) && VelLF(100, 0) > 0);
    EXPECT_TRUE(std::isinf(VelLF(-100, 0)) && VelLF(-100, 0) < 0);
    EXPECT_TRUE(std::isnan(VelLF(0, 0)));
}

} // namespace
} // namespace qo
