// Roof panels of an outdoor compact unit.
#include <gtest/gtest.h>

#include "unit/CompactTables.h"

namespace qo {
namespace {

TEST(CompactTables, RoofPanelsByOverallLength)
{
    struct Case {
        float L;
        int length, count, rest;
    };
    // The results are given as count panels of one length plus one rest panel. 2300 gives 2 × 800
    // + 800, and 1200 gives 700 + 600.
    for (const Case c : {Case{2300, 800, 2, 800}, Case{1200, 700, 1, 600}, Case{600, 700, 1, 0}, Case{300, 1000, 100, 0}}) {
        const RoofPanels p = RoofPanelsFor(c.L);
        EXPECT_EQ(p.length, c.length) << c.L;
        EXPECT_EQ(p.count, c.count) << c.L;
        EXPECT_EQ(p.restLength, c.rest) << c.L;
    }
}

} // namespace
} // namespace qo
