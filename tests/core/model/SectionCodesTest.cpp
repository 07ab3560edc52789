/*
 * Tests CodeSet, which reads a text of numbers and dash ranges, parted by blanks or commas, into a
 * set of codes that answers Contains. It also tests the shared section sets built from such texts.
 * Those sets are checked both at run time and by static_assert, so they must be constexpr. Members
 * turns any set back into its codes for comparison.
 */
#include "model/SectionCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace qo {
namespace {

// Scanning from -1 to 256, one past each end of a byte, means a set that wrongly held -1 or 256
// would show in the list. The codes come out ascending whatever order the text named them in.
std::vector<int> Members(const CodeSet& set)
{
    std::vector<int> codes;
    for (int code = -1; code <= 256; ++code)
        if (set.Contains(code)) codes.push_back(code);
    return codes;
}

TEST(CodeSet, ReadsNumbersAndRangesAsTheRulesWriteThem)
{
    EXPECT_EQ(Members("8-15 31 41"), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 31, 41}));
    EXPECT_EQ(Members("42, 43, 44, 46"), (std::vector<int>{42, 43, 44, 46}));
    EXPECT_EQ(Members("  5,18  27 "), (std::vector<int>{5, 18, 27}));
    EXPECT_EQ(Members("7-7"), std::vector<int>{7});
    EXPECT_TRUE(Members("").empty());
}

TEST(CodeSet, HoldsEveryByteAndNothingOutside)
{
    constexpr CodeSet all{"0-255"};
    EXPECT_EQ(Members(all).size(), 256u);
    EXPECT_TRUE(all.Contains(0));
    EXPECT_TRUE(all.Contains(63));
    EXPECT_TRUE(all.Contains(64));
    EXPECT_TRUE(all.Contains(255));
    EXPECT_FALSE(all.Contains(-1));
    EXPECT_FALSE(all.Contains(256));
}

// The sets are read when the program is compiled.
static_assert(section::kFanCodes.Contains(section::kFan) && section::kFanCodes.Contains(57));
// 46 belongs to kTwoTierCodes (below), so this proves at compile time that the fan set does not
// take in a neighbouring two-tier code.
static_assert(!section::kFanCodes.Contains(46));

TEST(SectionCodes, TheSharedSetsHoldTheCodesOfTheirRole)
{
    EXPECT_EQ(Members(section::kFanCodes), (std::vector<int>{1, 2, 13, 14, 29, 30, 31, 57}));
    EXPECT_EQ(Members(section::kTwoTierCodes), (std::vector<int>{42, 43, 44, 46, 54, 55, 56}));
    EXPECT_EQ(Members(section::kMixingCodes), (std::vector<int>{5, 18, 27, 45, 53}));
    EXPECT_EQ(Members(section::kTopOutletFanCodes), (std::vector<int>{2, 14}));
    EXPECT_EQ(Members(section::kVerticalOutletCodes), (std::vector<int>{2, 5, 6, 14, 18, 25, 27, 30}));
    EXPECT_EQ(Members(section::kSameWayRecoveryCodes), (std::vector<int>{43, 56}));
}

} // namespace
} // namespace qo
