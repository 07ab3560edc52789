/*
 * Checks that UstSizeByFan turns a catalogue row into a size for each unit type, returns it and
 * stores it in ChanSize, and that for type 8 it also sets SizeNo and SizeText. The row cases
 * preset two float and two integer catalogue cells, so the types that read them get distinct
 * answers. Rows with no mapping, and types 0, 2, 4 and 5, keep the preset 13.
 */
#include <gtest/gtest.h>

#include "charts/SizeByFan.h"

namespace qo {
namespace {

struct RowCase {
    int unitType;
    int row;
    int size; // expected ChanSize; the size before the call is 13
};

// Each RowCase runs on a fresh Model, so no size carries over between cases.
class SizeByFanTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(SizeByFanTest, MapsTheRowToItsSize)
{
    Model m;
    m.unit.UnitType = static_cast<std::uint8_t>(GetParam().unitType);
    m.unit.ChanSize = 13;
    m.series.CatData[5][7] = 4.5f; // rounds to 4 (halves to even)
    m.series.CatData[6][7] = 5.5f; // rounds to 6
    m.series.CatInt[3][0] = 7;
    m.series.CatInt[4][0] = 9;
    // The expected 4 for type 3 at row 5, and 7 for type 8 at row 3, come from the cells preset
    // above.
    EXPECT_EQ(UstSizeByFan(m, GetParam().row), GetParam().size);
    EXPECT_EQ(m.unit.ChanSize, GetParam().size);
}

// Edge rows are included: type 1 at rows 0 and 11, and type 6 at row 20, leave the size at 13.
INSTANTIATE_TEST_SUITE_P(
    Rows, SizeByFanTest,
    ::testing::Values(RowCase{1, 1, 6}, RowCase{1, 4, 6}, RowCase{1, 5, 7}, RowCase{1, 8, 8}, RowCase{1, 10, 9},
                      RowCase{1, 11, 13}, RowCase{1, 0, 13}, RowCase{3, 5, 4}, RowCase{3, 6, 6},
                      RowCase{6, 1, 2}, RowCase{6, 3, 3}, RowCase{6, 11, 7}, RowCase{6, 12, 7}, RowCase{6, 13, 8},
                      RowCase{6, 17, 9}, RowCase{6, 19, 10}, RowCase{6, 20, 13}, RowCase{7, 4, 4}, RowCase{8, 0, 1},
                      RowCase{8, 3, 7}, RowCase{8, 4, 9}, RowCase{0, 3, 13}, RowCase{2, 3, 13}, RowCase{4, 3, 13},
                      RowCase{5, 3, 13}));

TEST(CompactSizeText, FollowsTheSizeAndKeepsItBeyondTheTable)
{
    Model m;
    m.unit.UnitType = 8;
    m.series.SizeText = "old";
    // These cells give size 8 at row 2 and size 9 at row 3; the calls below run in order, so each
    // checks the text the previous call left.
    m.series.CatInt[2][0] = 8;
    m.series.CatInt[3][0] = 9;
    UstSizeByFan(m, 2);
    EXPECT_EQ(m.series.SizeText, "5.5");
    EXPECT_EQ(m.unit.SizeNo, 8);
    UstSizeByFan(m, 3); // size 9 has no text: the previous one stays
    EXPECT_EQ(m.series.SizeText, "5.5");
    EXPECT_EQ(m.unit.SizeNo, 9);
    UstSizeByFan(m, 0); // row 0: size 1, the text is not touched
    EXPECT_EQ(m.unit.SizeNo, 1);
    EXPECT_EQ(m.series.SizeText, "5.5");
    const char* texts[] = {"1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "5.5"};
    // Sizes 1 to 8 map to these texts; the fallback "x" is never returned in this range.
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(CompactSizeText(static_cast<std::uint8_t>(s), "x"), texts[s - 1]);
}

} // namespace
} // namespace qo
