#include <gtest/gtest.h>

#include <vector>

#include "unit/EndElementRules.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

struct SidedSec {
    int code, tier, stream, side;
    float x1;
};

Model Unit(UnitFamily family, const std::vector<SidedSec>& secs)
{
    Model m;
    SetFamily(m, family);
    m.sections.NSec = static_cast<std::uint8_t>(secs.size());
    for (std::size_t k = 0; k < secs.size(); ++k) {
        const std::size_t i = k + 1;
        m.sections.SecType[i] = static_cast<std::uint8_t>(secs[k].code);
        m.sections.SecTier[i] = static_cast<std::uint8_t>(secs[k].tier);
        m.sections.SecStream[i] = static_cast<std::uint8_t>(secs[k].stream);
        m.sections.SecSide[i] = static_cast<std::uint8_t>(secs[k].side);
        m.sections.SecX1[i] = secs[k].x1;
    }
    return m;
}

void FillOptions(Model& m)
{
    for (auto& place : m.sections.EndOpt) place = {1, 1};
}

TEST(EndElementRules, ExhaustFilterAndFanHideTheirDampers)
{
    // Filter, heater, fan; on the supply side both dampers stay.
    Model m = Unit(UnitFamily::Sectional, {{3, 0, 0, 0, 0}, {12, 0, 0, 0, 1000}, {13, 0, 0, 0, 2000}});
    m.sections.TierFirst = {1, 0};
    m.sections.TierLast = {3, 0};
    m.sections.FanPos = {3, 0};
    FillOptions(m);
    EndElementView v = SelectTierTab(m, 1);
    EXPECT_EQ(m.sections.TabTier, 0);
    EXPECT_TRUE(v.leftDamperShown);
    EXPECT_TRUE(v.rightDamperShown);

    // On the exhaust side the filter's and the fan's dampers go.
    for (int i = 1; i <= 3; ++i) m.sections.SecStream[i] = 1;
    v = SelectTierTab(m, 1);
    EXPECT_FALSE(v.leftDamperShown);
    EXPECT_FALSE(v.rightDamperShown);
    EXPECT_EQ((std::array<bool, 4>{true, true, false, false}), v.frameShown);
    EXPECT_EQ(v.value[2], 1); // the box keeps the value it was given
    EXPECT_EQ(m.sections.EndOpt[0][0], 0);
    EXPECT_EQ(m.sections.EndOpt[2][0], 0);
    EXPECT_EQ(m.sections.EndOpt[1][0], 1);
    EXPECT_EQ(m.sections.EndOpt[4][0], 0); // top places not shown
    EXPECT_EQ(m.sections.EndOpt[6][1], 1); // the other tier is left alone
}

TEST(EndElementRules, VerticalOutletFanMovesTheRightPlaceOnTop)
{
    Model m = Unit(UnitFamily::Sectional, {{3, 0, 0, 0, 0}, {14, 0, 0, 0, 1000}});
    m.sections.TierFirst = {1, 0};
    m.sections.TierLast = {2, 0};
    m.sections.FanPos = {2, 0};
    FillOptions(m);
    const EndElementView v = SelectTierTab(m, 1);
    EXPECT_FALSE(v.frameShown[1]);
    EXPECT_TRUE(v.frameShown[3]);
    EXPECT_EQ(m.sections.EndOpt[3][0], 0);
    EXPECT_EQ(m.sections.EndOpt[7][0], 1);
}

TEST(EndElementRules, CompactTopOutletWithoutFanEndsTheScan)
{
    // A mixing section whose circuit has no fan: later positions are not
    // examined and no option is cleared.
    Model m = Unit(UnitFamily::Compact, {{5, 0, 0, 1, 0}, {13, 0, 0, 0, 1000}, {14, 0, 0, 0, 2000}});
    m.sections.TierFirst = {1, 0};
    m.sections.TierLast = {3, 0};
    m.sections.FanPos = {3, 0};
    FillOptions(m);
    const EndElementView v = SelectTierTab(m, 1);
    EXPECT_TRUE(v.frameShown[1]);
    EXPECT_EQ(m.sections.EndOpt[4][0], 1);
}

TEST(EndElementRules, UpperTabOfAReserveFanUnitHidesTheLeftPlace)
{
    Model m = Unit(UnitFamily::Sectional, {{46, 2, 0, 0, 0}, {13, 0, 0, 0, 1500}, {13, 1, 0, 1, 1500}});
    m.sections.PosRec = 1;
    m.sections.TierFirst = {1, 1};
    m.sections.TierLast = {2, 3};
    m.sections.FanPos = {2, 3};
    FillOptions(m);
    const EndElementView v = SelectTierTab(m, 2);
    EXPECT_EQ(m.sections.TabTier, 1);
    EXPECT_FALSE(v.frameShown[0]);
    EXPECT_EQ(m.sections.EndOpt[1][1], 0);
    EXPECT_EQ(m.sections.EndOpt[1][0], 1);
}

// A click stores the box's value and waits to be saved; a box set to the
// value it holds (as the window does when it shows a tier) changes nothing.
TEST(EndElementRules, BoxClickStoresForTheTierShown)
{
    Model m;
    m.sections.TabTier = 1;
    ClickEndElementBox(m, 5, 0);
    EXPECT_FALSE(UnitChanged(m));
    ClickEndElementBox(m, 5, 1);
    EXPECT_EQ(m.sections.EndOpt[5][1], 1);
    EXPECT_EQ(m.sections.EndOpt[5][0], 0);
    EXPECT_TRUE(UnitChanged(m));
}

} // namespace
} // namespace qo
