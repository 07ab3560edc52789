/*
 * Tests PlaceCatalogueRow, which decides for a catalogue row of a given group and code whether it
 * is offered in the lower tree, the two-tier tree or the upper tree. Each case describes a unit by
 * family, tier count, its sections with their tiers, and a few position fields. UnitOf turns the
 * case into a Model, and the test compares all three flags of the result with the expected
 * placement, tagging any failure with the case's description.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/AvailabilityRules.h"

namespace qo {
namespace {

// One section already in the unit; the cases use tier 0 for lower, 1 for upper and 2 for a section
// spanning both, as in {42, 2}.
struct TieredSec {
    int code;
    int tier;
};

struct PlacementCase {
    const char* what;
    UnitFamily family;
    int twoTier;
    std::vector<TieredSec> sections;
    int group;
    int code;
    RowPlacement expected;
    // The size of the Combo2 list built from this; the group 11 cases show two entries refuse the
    // row and four offer it.
    int methods = 2;
    // Trailing values in a case fill these fields in order after methods: {…, None, 2, 1, 0, 1, 1,
    // 1} gives methods 2, PosRec 1, Pos45 0, PosResFan 1, and last lower and upper both 1.
    int posRec = 0, pos45 = 0, posResFan = 0;
    int lastLower = 0, lastUpper = 0;
};

Model UnitOf(const PlacementCase& c)
{
    Model m;
    SetFamily(m, c.family);
    m.sections.TwoTier = static_cast<std::uint8_t>(c.twoTier);
    m.sections.NSec = static_cast<std::uint8_t>(c.sections.size());
    // Sections fill slots 1 to NSec and leave slot 0 unused, so NSec equals the number of listed
    // sections.
    for (std::size_t i = 0; i < c.sections.size(); ++i) {
        m.sections.SecType[i + 1] = static_cast<std::uint8_t>(c.sections[i].code);
        m.sections.SecTier[i + 1] = static_cast<std::uint8_t>(c.sections[i].tier);
    }
    // Only the list's length is set here; its entries stay default.
    m.view.props.Combo2.List.resize(static_cast<std::size_t>(c.methods));
    m.sections.PosRec = static_cast<std::uint8_t>(c.posRec);
    m.sections.Pos45 = static_cast<std::uint8_t>(c.pos45);
    m.sections.PosResFan = static_cast<std::uint8_t>(c.posResFan);
    m.sections.TierLast = {static_cast<std::uint8_t>(c.lastLower), static_cast<std::uint8_t>(c.lastUpper)};
    return m;
}

constexpr UnitFamily Sectional = UnitFamily::Sectional;
constexpr UnitFamily Compact = UnitFamily::Compact;

// RowPlacement fields run lower, both, upper, the same order the assertions read them in: LU is
// offered on either single tier, B only in the two-tier tree.
constexpr RowPlacement LU{true, false, true};
constexpr RowPlacement L_{true, false, false};
constexpr RowPlacement _U{false, false, true};
constexpr RowPlacement B{false, true, false};
constexpr RowPlacement None{false, false, false};

TEST(AvailabilityRules, PlacesRowsByTierGroupAndFamily)
{
    const std::vector<PlacementCase> cases{
        {"empty unit: filter on both tiers", Sectional, 0, {{13, 0}}, 2, 3, LU},
        {"single tier: a code on the lower tier leaves the lower tree", Sectional, 0, {{3, 0}, {13, 0}}, 2, 3, _U},
        {"single tier: repeatable heater stays", Sectional, 0, {{12, 0}}, 5, 12, LU},
        {"single tier: repeatable cooler, silencer, mixing, empty", Sectional, 0, {{10, 0}}, 4, 10, LU},
        {"upper code leaves the upper tree", Sectional, 0, {{3, 1}}, 2, 3, L_},
        {"two tiers: one on the tier is still offered", Sectional, 1, {{3, 0}, {13, 0}}, 2, 3, LU},
        {"two tiers: two on the tier are not", Sectional, 1, {{3, 0}, {3, 0}}, 2, 3, _U},
        {"two tiers: two upper are not", Sectional, 1, {{3, 1}, {3, 1}}, 2, 3, L_},
        {"two tiers: vertical outlet code refused low", Sectional, 1, {{13, 0}}, 6, 14, _U},
        {"two tiers: vertical outlet in a repeatable group stays", Sectional, 1, {{13, 0}}, 9, 18, LU},
        {"two tiers: code 57 refused low in compact units only", Compact, 1, {{13, 0}}, 6, 57, _U},
        {"two tiers: code 57 offered low in sectional units", Sectional, 1, {{13, 0}}, 6, 57, LU},
        {"group 11 refused with two methods", Sectional, 0, {{13, 0}}, 11, 31, None},
        {"group 11 offered with four methods", Sectional, 0, {{13, 0}}, 11, 31, LU, 4},
        {"groups 8 and 10 in no tree", Sectional, 0, {}, 8, 16, None},
        {"accessories in no tree", Sectional, 0, {}, 10, 20, None},
        {"humidifier low only in sectional units", Sectional, 0, {}, 18, 62, L_},
        {"humidifier on both tiers in compact units", Compact, 0, {}, 18, 62, LU},
        {"heat recovery in the two-tier tree", Sectional, 0, {{13, 0}}, 15, 42, B},
        {"a two-tier code already spanning both tiers", Sectional, 1, {{42, 2}}, 15, 42, None},
        {"reserve fan with damper closes the two-tier tree", Sectional, 1, {{47, 2}}, 16, 45, None, 2, 1, 0, 1, 1, 1},
        {"45 beside a two-tier section that ends both tiers", Sectional, 1, {{13, 0}, {42, 2}}, 16, 45, B, 2, 2, 0, 0, 2, 2},
        {"45 beside a two-tier section elsewhere", Sectional, 1, {{42, 2}, {13, 0}}, 16, 45, None, 2, 1, 0, 0, 2, 2},
        {"43 refused beside 45 and a two-tier section", Sectional, 1, {{45, 2}, {42, 2}}, 15, 43, None, 2, 2, 1},
        {"56 refused beside 45 in sectional units", Sectional, 1, {{45, 2}, {42, 2}}, 15, 56, None, 2, 2, 1},
        {"56 offered beside 45 in compact units", Compact, 1, {{45, 2}, {42, 2}}, 15, 56, B, 2, 2, 1},
        {"outdoor group refused low in a single-tier compact unit", Compact, 0, {}, 19, 63, _U},
        {"outdoor group offered low in a two-tier compact unit", Compact, 1, {}, 19, 63, LU},
        {"outdoor group offered low in a sectional unit", Sectional, 0, {}, 19, 63, LU},
        {"unknown group goes to both tier trees", Sectional, 0, {}, 25, 70, LU},
    };
    // EXPECT rather than ASSERT lets every case run and report, even after an earlier one fails.
    for (const PlacementCase& c : cases) {
        const Model m = UnitOf(c);
        const RowPlacement p = PlaceCatalogueRow(m, c.group, c.code);
        EXPECT_EQ(p.lower, c.expected.lower) << c.what;
        EXPECT_EQ(p.both, c.expected.both) << c.what;
        EXPECT_EQ(p.upper, c.expected.upper) << c.what;
    }
}

} // namespace
} // namespace qo
