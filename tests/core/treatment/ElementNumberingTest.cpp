/*
 * Checks ElmtNamCalc, which gives each slot of each section a consecutive element number and
 * stores the total in NElm, taking the number of slots per section code from ElementSlotCount. The
 * cases cover clearing on an empty unit, the slot count for each code, zeroing of slots a shorter
 * section no longer uses, and stopping once kMaxElements numbers are handed out.
 */
#include "treatment/ElementNumbering.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

// Resets NSec and writes the codes from position 1 but leaves ElmNo as it was, so a renumbering
// has to clear old entries itself.
void SetSections(Model& m, std::initializer_list<std::uint8_t> codes)
{
    m.sections.NSec = 0;
    for (auto code : codes) m.sections.SecType[++m.sections.NSec] = code;
}

TEST(ElementNumbering, EmptyUnitHasNoElements)
{
    Model m;
    // Stale values show that ElmNo and NElm are cleared even when NSec is zero.
    m.sections.ElmNo[3][2] = 7;
    m.sections.NElm = 9;
    ElmtNamCalc(m);
    for (const auto& row : m.sections.ElmNo)
        for (auto e : row) EXPECT_EQ(e, 0);
    EXPECT_EQ(m.sections.NElm, 0);
}

TEST(ElementNumbering, NumbersRunOverSectionsAndSlots)
{
    Model m;
    // heater (1 slot), mixing-filter-heater (3), heater-cooler (2), filter-heater-fan (3),
    // filter with two list entries but one element (1), mixing (2), heat recovery (1)
    SetSections(m, {12, 27, 8, 1, 6, 5, 42});
    ElmtNamCalc(m);
    // Rows are positions and columns slots: the heater at position 1 takes 1, then code 27 takes
    // 2, 3 and 4 for its three slots, and so on up to 13.
    const std::uint8_t expected[8][4] = {
        {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 3, 4}, {0, 5, 6, 0}, {0, 7, 8, 9}, {0, 10, 0, 0}, {0, 11, 12, 0}, {0, 13, 0, 0},
    };
    for (int i = 1; i <= 7; ++i)
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(m.sections.ElmNo[i][j], expected[i][j]) << "position " << i << " slot " << j;
    EXPECT_EQ(m.sections.NElm, 13);
}

TEST(ElementNumbering, SlotCountsByCode)
{
    for (std::uint8_t code : {1, 2, 27, 32, 33, 34, 35}) EXPECT_EQ(ElementSlotCount(code), 3) << int(code);
    for (std::uint8_t code : {5, 8, 9, 26, 28, 29, 30, 31}) EXPECT_EQ(ElementSlotCount(code), 2) << int(code);
    // Codes not listed as two- or three-slot, 0 and 255 among them, fall back to one slot.
    for (std::uint8_t code : {0, 6, 10, 12, 42, 44, 62, 255}) EXPECT_EQ(ElementSlotCount(code), 1) << int(code);
}

TEST(ElementNumbering, LeavesStaleSlotsOfShorterSectionsEmpty)
{
    Model m;
    SetSections(m, {1, 1});
    ElmtNamCalc(m);
    SetSections(m, {12, 12});
    ElmtNamCalc(m);
    // The first run gave this slot number 2; the renumbering leaves it 0.
    EXPECT_EQ(m.sections.ElmNo[1][2], 0);
    EXPECT_EQ(m.sections.ElmNo[2][1], 2);
    EXPECT_EQ(m.sections.ElmNo[2][3], 0);
}

TEST(ElementNumbering, StopsAtTheCapacityOfTheElementArrays)
{
    Model m;
    // With three slots each, position 17 slot 2 takes 16 × 3 + 2 = 50, the last number handed out.
    SetSections(m, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}); // 54 slots
    ElmtNamCalc(m);
    EXPECT_EQ(m.sections.NElm, kMaxElements);
    EXPECT_EQ(m.sections.ElmNo[17][2], 50);
    EXPECT_EQ(m.sections.ElmNo[17][3], 0);
    EXPECT_EQ(m.sections.ElmNo[18][1], 0);
}

} // namespace
} // namespace qo
