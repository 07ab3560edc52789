#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/unit/UnitFixture.h"
#include "unit/Exchange.h"
#include "unit/Layout.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {

using test::Compose;
using test::Placed;

// A section as the layout leaves it.
struct Laid {
    int code, tier, stream, circuit;
    bool operator==(const Laid&) const = default;
};

std::vector<Laid> LaidOut(const Model& m)
{
    std::vector<Laid> out;
    for (int i = 1; i <= m.sections.NSec; ++i) out.push_back({m.sections.SecType[i], m.sections.SecTier[i], m.sections.SecStream[i], m.sections.SecSide[i]});
    return out;
}

void PrintTo(const Laid& l, std::ostream* os)
{
    *os << "{" << l.code << ", tier " << l.tier << ", stream " << l.stream << ", circuit " << l.circuit << "}";
}

TEST(ReLayout, SingleTierChainsTheSectionsFromTheLeft)
{
    Model m;
    Compose(m, {{3, 0}, {12, 0}, {13, 0}});
    ReLayout(m);
    EXPECT_EQ(m.sections.LayoutOk, 1);
    EXPECT_EQ(m.sections.TwoTier, 0);
    EXPECT_FLOAT_EQ(m.sections.SecX1[2], m.sections.SecX2[1]);
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], m.sections.SecX2[2]);
    EXPECT_FLOAT_EQ(m.sections.SecX2[3] - m.sections.SecX1[3], 1100);
    EXPECT_EQ(m.sections.TierFirst[0], 1);
    EXPECT_EQ(m.sections.TierLast[0], 3);
    EXPECT_EQ(LaidOut(m), (std::vector<Laid>{{3, 0, 0, 0}, {12, 0, 0, 0}, {13, 0, 0, 0}}));
}

// Groups per two-tier code: the sections come in air-path order with their
// air side and fan circuit, whatever their order in the list, in one layout
// (the chains of later groups start at the two-tier section where it has
// been moved to).
TEST(ReLayout, GroupsFollowTheTwoTierCode)
{
    struct Case {
        const char* name;
        std::vector<Placed> list;
        std::vector<Laid> expected;
    };
    // Lower tier: filter (3) left and fan (13) right of the two-tier section;
    // upper tier: fan left and filter right of it; the two-tier section at
    // position 2, the others mixed up.
    const std::vector<Case> cases = {
        {"recuperator 44",
         {{3, 0, 0}, {44, 2, 1000}, {13, 1, 0}, {13, 0, 2500}, {3, 1, 2500}},
         {{3, 0, 0, 0}, {44, 2, 0, 0}, {13, 0, 0, 0}, {3, 1, 1, 1}, {13, 1, 1, 1}}},
        {"two-tier mixing 45",
         {{3, 0, 0}, {45, 2, 1000}, {13, 1, 0}, {13, 0, 2500}, {3, 1, 2500}},
         {{3, 0, 0, 0}, {45, 2, 0, 0}, {13, 0, 0, 0}, {3, 1, 1, 1}, {13, 1, 1, 1}}},
        {"regenerator 42",
         {{3, 0, 0}, {42, 2, 1000}, {3, 1, 2500}, {13, 0, 2500}, {13, 1, 0}},
         {{13, 1, 0, 0}, {42, 2, 0, 0}, {13, 0, 0, 0}, {3, 1, 1, 1}, {3, 0, 1, 1}}},
        {"regenerator 42 listed behind an upper section",
         {{3, 0, 0}, {13, 1, 0}, {42, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}},
         {{13, 1, 0, 0}, {42, 2, 0, 0}, {13, 0, 0, 0}, {3, 1, 1, 1}, {3, 0, 1, 1}}},
        {"regenerator 55",
         {{3, 0, 0}, {55, 2, 1000}, {3, 1, 2500}, {13, 0, 2500}, {13, 1, 0}},
         {{13, 1, 0, 0}, {55, 2, 0, 0}, {13, 0, 0, 0}, {3, 1, 1, 1}, {3, 0, 1, 1}}},
        {"plate recuperator 43",
         {{13, 1, 0}, {43, 2, 1000}, {3, 0, 0}, {13, 0, 2500}, {3, 1, 2500}},
         {{13, 1, 0, 0}, {43, 2, 0, 0}, {13, 0, 0, 0}, {3, 0, 1, 1}, {3, 1, 1, 1}}},
        {"rotary regenerator 56",
         {{13, 1, 0}, {56, 2, 1000}, {3, 0, 0}, {13, 0, 2500}, {3, 1, 2500}},
         {{13, 1, 0, 0}, {56, 2, 0, 0}, {13, 0, 0, 0}, {3, 0, 1, 1}, {3, 1, 1, 1}}},
        {"reserve fan 46 without S4",
         {{3, 0, 0}, {46, 2, 1000}, {3, 1, 0}, {13, 1, 2500}, {13, 0, 2500}},
         {{3, 0, 0, 0}, {46, 2, 0, 0}, {13, 0, 0, 0}, {13, 1, 0, 0}, {3, 1, 0, 0}}},
        {"suspended recuperator 54",
         {{3, 0, 0}, {54, 2, 1000}, {3, 1, 2500}, {13, 0, 2500}, {13, 1, 0}},
         {{13, 1, 0, 0}, {54, 2, 0, 0}, {13, 0, 0, 0}, {3, 1, 1, 1}, {3, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Compose(m, c.list);
        ReLayout(m);
        EXPECT_EQ(LaidOut(m), c.expected);
        EXPECT_EQ(m.sections.TwoTier, 1);
        EXPECT_EQ(m.sections.PosRec, 2);
    }
}

TEST(ReLayout, ReserveFanWithS4KeepsEverySectionOnTheSupply)
{
    Model m;
    Compose(m, {{46, 2, 0}, {13, 0, 1100}, {13, 1, 1100}, {47, 2, 2200}});
    m.sections.SecShift = {0, 1, 1, 1, 1};
    ReLayout(m);
    EXPECT_EQ(LaidOut(m), (std::vector<Laid>{{46, 2, 0, 0}, {13, 0, 0, 0}, {47, 2, 0, 0}, {13, 1, 0, 0}}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.sections.SecShift[i], 0) << i;
}

TEST(ReLayout, UpperTierWithoutTwoTierSectionFollowsItsServiceSide)
{
    struct Case {
        int serviceSide;
        std::vector<Laid> expected;
    };
    for (const Case& c : {Case{0, {{3, 0, 0, 0}, {13, 0, 0, 0}, {13, 1, 0, 1}, {3, 1, 0, 1}}},
                          Case{1, {{3, 0, 0, 0}, {13, 0, 0, 0}, {3, 1, 1, 1}, {13, 1, 1, 1}}}}) {
        SCOPED_TRACE(c.serviceSide);
        Model m;
        Compose(m, {{13, 1, 0}, {3, 0, 0}, {3, 1, 1000}, {13, 0, 1000}});
        m.view.main.Combo1.ListIndex = c.serviceSide;
        ReLayout(m);
        EXPECT_EQ(LaidOut(m), c.expected);
        EXPECT_EQ(m.sections.TwoTier, 1);
    }
}

TEST(ReLayout, OneSectionIsLeftWhereItIs)
{
    Model m;
    Compose(m, {{13, 0, 250}});
    ReLayout(m);
    EXPECT_EQ(m.sections.NSec, 1);
    EXPECT_FLOAT_EQ(m.sections.SecX1[1], 250);
    EXPECT_FLOAT_EQ(m.sections.SecX2[1], 1350);
    EXPECT_EQ(m.sections.TierFirst[0], 1);
    EXPECT_EQ(m.sections.TierLast[0], 1);
}

TEST(ReLayout, RestoresTheSelection)
{
    Model m;
    Compose(m, {{3, 0, 0}, {44, 2, 1000}, {13, 1, 0}, {13, 0, 2500}, {3, 1, 2500}});
    m.sections.CurSec = 4;
    ReLayout(m);
    EXPECT_EQ(m.sections.CurSec, 4);
}

// A section is found where the new order puts it (the lower fan at
// position 4 goes to position 3), so that a moved section stays selected.
TEST(ReLayoutFollowing, FindsTheSectionWhereTheOrderPutsIt)
{
    for (const auto& [position, code, tier] : {std::tuple{4, 13, 0}, std::tuple{3, 13, 1}, std::tuple{2, 44, 2}}) {
        SCOPED_TRACE(position);
        Model m;
        Compose(m, {{3, 0, 0}, {44, 2, 1000}, {13, 1, 0}, {13, 0, 2500}, {3, 1, 2500}});
        const int now = ReLayoutFollowing(m, position);
        EXPECT_EQ(m.sections.SecType[now], code);
        EXPECT_EQ(m.sections.SecTier[now], tier);
    }
}

TEST(FindNeighbour, EqualStartsCountOnEitherSideAndTheLaterPositionWins)
{
    Model m;
    Compose(m, {{3, 0, 1000}, {3, 0, 1000}, {3, 0, 2000}, {3, 1, 1500}, {44, 2, 3000}});
    m.sections.SecL = {};
    for (int i = 1; i <= 5; ++i) m.sections.SecL[i] = 1000;
    EXPECT_EQ(FindNeighbour(m, 0, 0, 3), 2);
    EXPECT_EQ(FindNeighbour(m, 1, 0, 1), 2);
    EXPECT_EQ(FindNeighbour(m, 0, 0, 2), 1);
    EXPECT_EQ(FindNeighbour(m, 0, 0, 1), 2);
    EXPECT_EQ(FindNeighbour(m, 1, 0, 3), 5) << "a section spanning both tiers is on every tier";
    EXPECT_EQ(FindNeighbour(m, 0, 1, 4), 0) << "the lower tier is not searched for the upper";
    EXPECT_EQ(FindNeighbour(m, 1, 1, 4), 5);
}

// Sections not yet placed (all at one x start) are chained in the list's
// order, which a run then keeps.
TEST(LayoutXY, OfEqualStartsTheListsOrderHolds)
{
    Model m;
    Compose(m, {{3, 0, 0}, {13, 0, 0}, {12, 0, 0}});
    m.sections.SecL = {0, 1000, 1100, 300};
    LayoutXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecX1[1], 0);
    EXPECT_FLOAT_EQ(m.sections.SecX1[2], 1000);
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], 2100);
    EXPECT_EQ(m.sections.TierFirst[0], 1);
    EXPECT_EQ(m.sections.TierLast[0], 3);
}

TEST(LayoutXY, ClosesGapsFromTheTwoTierSectionOnBothSides)
{
    Model m;
    Compose(m, {{3, 0, -700}, {44, 2, 1000}, {13, 0, 3000}, {13, 1, 100}, {3, 1, 4000}});
    m.sections.PosRec = 2;
    m.sections.TwoTier = 1;
    for (int i = 1; i <= 5; ++i) m.sections.SecL[i] = 1000;
    m.sections.SecL[2] = 1500;
    LayoutXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecX1[2], 1000) << "the two-tier section stays in place";
    EXPECT_FLOAT_EQ(m.sections.SecX2[1], 1000);
    EXPECT_FLOAT_EQ(m.sections.SecX2[4], 1000);
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], 2500);
    EXPECT_FLOAT_EQ(m.sections.SecX1[5], 2500);
    EXPECT_EQ(m.sections.TierFirst[0], 1);
    EXPECT_EQ(m.sections.TierLast[0], 3);
    EXPECT_EQ(m.sections.TierFirst[1], 4);
    EXPECT_EQ(m.sections.TierLast[1], 5);
}

TEST(LayoutXY, AlignsTheUpperTierWithTheLowerWithoutTwoTierSection)
{
    Model m;
    Compose(m, {{3, 0, 200}, {13, 0, 1200}, {13, 1, 900}, {3, 1, 1900}});
    m.sections.TwoTier = 1;
    for (int i = 1; i <= 4; ++i) m.sections.SecL[i] = 1000;
    LayoutXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], 200);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 1200);
}

// A section made longer (a fan section after the selection, a section of
// another size) pushes those behind it along: each tier keeps the order its
// sections stood in, whatever the new lengths.
TEST(LayoutXY, ALongerSectionPushesTheSectionsBehindIt)
{
    struct Case {
        const char* name;
        std::vector<Placed> list;
        std::vector<float> lengths;
        std::vector<float> starts;
    };
    const std::vector<Case> cases = {
        {"one tier", {{13, 0, 0}, {3, 0, 1100}, {12, 0, 1400}}, {1625, 300, 300}, {0, 1625, 1925}},
        {"left of the two-tier section", {{3, 0, 0}, {13, 0, 300}, {12, 0, 1400}, {45, 2, 1700}}, {300, 1625, 300, 900}, {-525, -225, 1400, 1700}},
        // S3, the fans above one another, S4: S4 stands after the longer fan.
        {"reserve fan", {{46, 2, 0}, {13, 0, 1100}, {13, 1, 1100}, {47, 2, 2200}}, {1100, 1100, 1625, 600}, {0, 1100, 1100, 2725}},
        // The lower fan moved past S4: the upper fan stays before S4.
        {"lower fan past S4", {{46, 2, 0}, {47, 2, 2200}, {13, 0, 2770}, {13, 1, 1100}}, {1100, 600, 1100, 1100}, {0, 2200, 2800, 1100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Compose(m, c.list);
        m.sections.TwoTier = 1;
        for (std::size_t k = 0; k < c.lengths.size(); ++k) m.sections.SecL[k + 1] = c.lengths[k];
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == 45 || m.sections.SecType[i] == 46) m.sections.PosRec = static_cast<std::uint8_t>(i);
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == 47) m.sections.PosResFan = static_cast<std::uint8_t>(i);
        LayoutXY(m);
        for (std::size_t k = 0; k < c.starts.size(); ++k) EXPECT_FLOAT_EQ(m.sections.SecX1[k + 1], c.starts[k]) << "position " << k + 1;
    }
}

// A section spanning both tiers left of the two-tier section ends where the
// earlier of the sections after it starts: the upper one, longer than the
// lower one, so that it overlaps neither.
TEST(LayoutXY, ASectionSpanningBothTiersLeftOfTheAnchorEndsBeforeBothSuccessors)
{
    Model m;
    Compose(m, {{45, 2, 0}, {3, 0, 700}, {3, 1, 700}, {44, 2, 1700}});
    m.sections.TwoTier = 1;
    m.sections.PosRec = 4;
    m.sections.SecL = {0, 700, 500, 1000, 1500};
    LayoutXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 1700) << "the two-tier section stays in place";
    EXPECT_FLOAT_EQ(m.sections.SecX1[2], 1200);
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], 700);
    EXPECT_FLOAT_EQ(m.sections.SecX1[1], 0);
    EXPECT_FLOAT_EQ(m.sections.SecX2[1], 700);
}

TEST(DimXY, PlacesTheTiersAroundTheBaseLine)
{
    Model m;
    Compose(m, {{3, 0, 0}, {13, 1, 0}, {44, 2, 1000}});
    for (int i = 1; i <= 3; ++i) {
        m.sections.SecL[i] = 500;
        m.sections.SecH[i] = 800;
        m.sections.SecW[i] = 1200;
    }
    DimXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecY1[1], 1000);
    EXPECT_FLOAT_EQ(m.sections.SecY2[1], 1800);
    EXPECT_FLOAT_EQ(m.sections.SecY1[2], 200);
    EXPECT_FLOAT_EQ(m.sections.SecY1[3], 600);
    EXPECT_FLOAT_EQ(m.sections.SecX2[3], 1500);
    m.view.main.Combo6.ListIndex = 1; // no bottom view for a sectional unit
    DimXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecY2[1], 1800);
    // A compact unit's bottom view: heights from the widths, base line 450,
    // the upper tier and the spanning section the fan's width and 300 mm
    // above it, as the view draws them.
    m.unit.UnitType = 8;
    m.sections.FanPos[0] = 2;
    DimXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecY1[1], 450);
    EXPECT_FLOAT_EQ(m.sections.SecY2[1], 1650);
    for (int i : {2, 3}) {
        EXPECT_FLOAT_EQ(m.sections.SecY1[i], -1050) << i;
        EXPECT_FLOAT_EQ(m.sections.SecY2[i], 150) << i;
    }
    m.view.main.Combo6.ListIndex = 0; // its side view, base line 471
    DimXY(m);
    EXPECT_FLOAT_EQ(m.sections.SecY1[1], 471);
    EXPECT_FLOAT_EQ(m.sections.SecY2[1], 1271);
}

TEST(PosShift, LeavesTheUnitAloneWithS4DuringARunOrWithOneSection)
{
    struct Case {
        const char* name;
        std::uint8_t posResFan, inCalc;
        std::vector<Placed> list;
    };
    for (const Case& c : {Case{"S4", 4, 0, {{46, 2, 0}, {13, 0, 1500}, {13, 1, 1500}, {47, 2, 2600}}},
                          Case{"running", 0, 1, {{3, 0, 500}, {13, 0, 2000}}},
                          Case{"one section", 0, 0, {{13, 0, 500}}}}) {
        SCOPED_TRACE(c.name);
        Model m;
        Compose(m, c.list);
        m.sections.PosResFan = c.posResFan;
        m.run.InCalc = c.inCalc;
        const auto before = m.sections.SecX1;
        PosShift(m);
        EXPECT_EQ(m.sections.SecX1, before);
    }
}

TEST(PosShift, PullsTheSidesApartAndTheLayoutClosesThemAgain)
{
    Model m;
    Compose(m, {{3, 0, 0}, {3, 0, 1000}, {44, 2, 2000}, {13, 0, 3500}, {3, 1, 3500}, {13, 1, 1000}});
    m.sections.PosRec = 3;
    m.sections.TwoTier = 1;
    for (int i = 1; i <= 6; ++i) m.sections.SecL[i] = 1000;
    m.sections.SecL[3] = 1500;
    m.sections.SecShift = {0, 0, 0, 0, 1, 1, 0};
    PosShift(m);
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], 2000);
    EXPECT_FLOAT_EQ(m.sections.SecX1[2], 1000);
    EXPECT_FLOAT_EQ(m.sections.SecX1[1], 0);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 3500);
    EXPECT_FLOAT_EQ(m.sections.SecX1[6], 1000);
}

// Drawn again and again, as every run and open draws it, a laid-out unit
// stays where it is: the sides pulled apart are chained back in place.
TEST(PosShift, LeavesALaidOutUnitWhereItIs)
{
    Model m;
    Compose(m, {{3, 0, 500}, {12, 0, 1400}, {13, 0, 2400}});
    m.sections.SecL = {0, 900, 1000, 1100};
    LayoutXY(m);
    const auto laidOut = m.sections.SecX1;
    ASSERT_FLOAT_EQ(laidOut[3], 2400);
    for (int drawing = 1; drawing <= 3; ++drawing) {
        PosShift(m);
        EXPECT_EQ(m.sections.SecX1, laidOut) << "drawing " << drawing;
    }
}

// A tier that has lost its sections keeps the first and last section it
// had, positions that may now be past the list: the length is measured over
// the sections the unit holds.
TEST(OverallSpan, MeasuresTheSectionsTheUnitHolds)
{
    Model m;
    Compose(m, {{13, 1, 0}, {1, 0, 0}});
    m.sections.TwoTier = 1;
    m.sections.SecL[1] = 1100;
    m.sections.SecL[2] = 2200;
    LayoutXY(m);
    m.sections.NSec = 1; // the lower tier's section deleted
    LayoutXY(m);
    ASSERT_EQ(m.sections.TierLast[0], 2) << "the lower tier keeps its last section";
    const UnitSpan span = OverallSpan(m);
    EXPECT_FLOAT_EQ(span.xmin, m.sections.SecX1[1]);
    EXPECT_FLOAT_EQ(span.Length(), 1100);
}

} // namespace
} // namespace qo
