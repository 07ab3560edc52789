// Designations and ordering of the compact variants.
#include <gtest/gtest.h>

#include "channel/CompactVariants.h"

namespace qo {
namespace {

TEST(CompactVariants, DesignationByFanSectionAndEdition)
{
    struct Case {
        int edition, code, rows;
        bool regulated;
        const char* expected;
    };
    for (const Case c : {Case{0, 13, 0, false, "JXO 60-30 V1.KR250-2(N)"}, Case{2, 14, 0, true, "JXO 60-30 V2.KR250-2(R)"},
                         Case{3, 13, 0, false, "SERUBAN 60-30 G1.KR250-2(N)"}, Case{4, 14, 0, true, "CYB 60-30 L2.KR250-2(R)"},
                         Case{5, 13, 0, false, "OB 2.0 V1.KR250-2(N)"}, Case{0, 1, 3, false, "JXO 60-30 A.3.KR250-2(N)"},
                         Case{5, 1, 2, true, "OB 2.0 A.2.KR250-2(R)"}, Case{0, 57, 0, false, "JXO 60-30 GIZ.KR250-2(N)"},
                         Case{3, 57, 0, false, "SERUBAN 60-30 IQX.KR250-2(N)"}, Case{4, 57, 0, true, "CYB 60-30 DIY.KR250-2(R)"},
                         Case{5, 57, 0, false, "OB 2.0 QY.KR250-2(N)"}, Case{0, 15, 0, false, ""}}) {
        EXPECT_EQ(CompactVariantDesignation(c.edition, c.code, "60-30", "2.0", c.rows, "KR250-2", c.regulated), c.expected)
            << c.edition << " " << c.code;
    }
}

TEST(CompactVariants, OrderingIsTwoSinglePasses)
{
    // Three regulated rows of one size followed by a motor-speed row of that
    // size: the motor-speed row moves only one place up.
    std::vector<CompactVariant> rows{{1, 3, 5, true}, {2, 3, 4, true}, {3, 3, 6, true}, {4, 3, 2, false}};
    OrderCompactVariants(rows);
    std::vector<int> fans;
    for (const auto& r : rows) fans.push_back(r.fan);
    EXPECT_EQ(fans, (std::vector<int>{2, 1, 4, 3}));
    // Rows of different sizes never change places.
    std::vector<CompactVariant> sizes{{1, 3, 9, true}, {2, 4, 1, false}};
    OrderCompactVariants(sizes);
    EXPECT_EQ(sizes[0].fan, 1);
}

} // namespace
} // namespace qo
