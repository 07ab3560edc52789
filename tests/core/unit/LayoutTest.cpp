#include <gtest/gtest.h>

#include <algorithm>

#include "core/unit/UnitFixture.h"
#include "unit/Layout.h"

namespace qo {
namespace {

using test::Compose;

TEST(ReLayout, SingleTierChainsTheSectionsFromTheLeft)
{
    Model m;
    Compose(m, {{3, 0}, {12, 0}, {13, 0}});
    ReLayout(m);
    EXPECT_EQ(m.LayoutOk, 1);
    EXPECT_EQ(m.TwoTier, 0);
    EXPECT_FLOAT_EQ(m.SecX1[2], m.SecX2[1]);
    EXPECT_FLOAT_EQ(m.SecX1[3], m.SecX2[2]);
    EXPECT_FLOAT_EQ(m.SecX2[3] - m.SecX1[3], 1100);
    EXPECT_EQ(m.TierFirst[0], 1);
    EXPECT_EQ(m.TierLast[0], 3);
}

} // namespace
} // namespace qo
