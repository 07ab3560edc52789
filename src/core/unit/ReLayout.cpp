#include "unit/Layout.h"

#include <array>
#include <vector>

#include "unit/Drawing.h"
#include "unit/Exchange.h"
#include "unit/PositionRoles.h"

namespace qo {

namespace {

// Which sections a group takes besides those of its tier and side.
enum class Members {
    Tier,           // the sections of the tier on the given side
    TierAndTwoTier, // those and every section spanning both tiers
    TwoTierOnly,    // only the sections spanning both tiers
};
enum class Anchor { Left, Right };

struct LayoutGroup {
    int tier;      // 0 lower, 1 upper (2 for the two-tier section alone)
    int shift;     // 0 left of the two-tier section, 1 right of it
    Members members;
    Anchor anchor;
    int stream;    // air side given to the sections; -1: the upper tier's service side
    int circuit;   // fan circuit
};

constexpr int kServiceSide = -1;

struct GroupOrder {
    std::vector<int> codes; // two-tier codes; empty for the default row
    std::vector<LayoutGroup> groups;
};

// Groups in placement order per two-tier code.
const std::vector<GroupOrder>& GroupOrders()
{
    using M = Members;
    using A = Anchor;
    static const std::vector<GroupOrder> orders = {
        {{44, 45}, {{0, 0, M::TierAndTwoTier, A::Left, 0, 0}, {0, 1, M::Tier, A::Left, 0, 0},
                    {1, 1, M::Tier, A::Right, 1, 1}, {1, 0, M::Tier, A::Right, 1, 1}}},
        {{42, 55}, {{1, 0, M::TierAndTwoTier, A::Left, 0, 0}, {0, 1, M::Tier, A::Left, 0, 0},
                    {1, 1, M::Tier, A::Right, 1, 1}, {0, 0, M::Tier, A::Right, 1, 1}}},
        {{43, 56}, {{1, 0, M::Tier, A::Left, 0, 0}, {2, 0, M::TwoTierOnly, A::Left, 0, 0},
                    {0, 1, M::Tier, A::Left, 0, 0}, {0, 0, M::Tier, A::Left, 1, 1},
                    {1, 1, M::Tier, A::Left, 1, 1}}},
        {{46}, {{0, 0, M::Tier, A::Left, 0, 0}, {2, 0, M::TwoTierOnly, A::Left, 0, 0},
                {0, 1, M::Tier, A::Left, 0, 0}, {1, 1, M::Tier, A::Left, 0, 0},
                {1, 0, M::Tier, A::Left, 0, 0}}},
        {{54}, {{1, 0, M::TierAndTwoTier, A::Left, 0, 0}, {0, 1, M::Tier, A::Left, 0, 0},
                {1, 1, M::Tier, A::Left, 1, 1}, {0, 0, M::Tier, A::Left, 1, 1}}},
    };
    return orders;
}

// Reserve fan S3 together with S4: one chain per tier, no shift.
const std::vector<LayoutGroup> kReserveFanWithS4 = {
    {0, 0, Members::TierAndTwoTier, Anchor::Left, 0, 0},
    {1, 0, Members::Tier, Anchor::Left, 0, 0},
};

// The upper tier's service side is "Против притока" (against the supply).
bool UpperSideOpposite(const Model& m) { return m.view.main.Combo1.ListIndex == 1; }

// Any other code, or no two-tier section: the lower tier, then the upper one
// in the direction of its service side.
std::vector<LayoutGroup> DefaultGroups(const Model& m)
{
    std::vector<LayoutGroup> groups = {{0, 0, Members::Tier, Anchor::Left, 0, 0}};
    if (m.sections.TwoTier == 1)
        groups.push_back({1, 0, Members::Tier, UpperSideOpposite(m) ? Anchor::Right : Anchor::Left, kServiceSide, 1});
    return groups;
}

std::vector<LayoutGroup> GroupsFor(Model& m)
{
    const int code = m.sections.PosRec != 0 ? m.sections.SecType[m.sections.PosRec] : 0;
    if (code == section::kReserveFan && m.sections.PosResFan != 0) {
        for (auto& shift : m.sections.SecShift) shift = 0;
        return kReserveFanWithS4;
    }
    for (const auto& order : GroupOrders())
        for (int c : order.codes)
            if (c == code) return order.groups;
    return DefaultGroups(m);
}

// The special positions follow their sections through an exchange, so that
// the next group starts its chain at the two-tier section where it now is.
void FollowExchange(Model& m, int a, int b)
{
    for (std::uint8_t* p : {&m.sections.PosRec, &m.sections.Pos45, &m.sections.PosResFan}) {
        if (*p == a) *p = static_cast<std::uint8_t>(b);
        else if (*p == b) *p = static_cast<std::uint8_t>(a);
    }
}

bool Accepts(const Model& m, const LayoutGroup& g, int i)
{
    if (m.sections.SecTier[i] == 2) return g.members != Members::Tier;
    return g.members != Members::TwoTierOnly && m.sections.SecTier[i] == g.tier && m.sections.SecShift[i] == g.shift;
}

// Places the sections of one group behind the positions already placed,
// following the chain of neighbours from its anchor; `followed` follows a
// section to its new position. The chain goes on past a section spanning
// both tiers that an earlier group placed (S3 and S4 between the upper
// tier's sections), so that every section of the group is placed in the
// order it stands, whichever was added first.
void PlaceGroup(Model& m, const LayoutGroup& g, int& counter, std::uint8_t& followed)
{
    const bool left = g.anchor == Anchor::Left;
    const int stream = g.stream == kServiceSide ? (UpperSideOpposite(m) ? 1 : 0) : g.stream;
    int chainEnd = 0;
    if (left && g.shift == 1) chainEnd = m.sections.Pos45 != 0 ? m.sections.Pos45 : m.sections.PosRec;
    if (!left && g.shift == 0) chainEnd = m.sections.PosRec;

    const int placedEarlier = counter;
    std::array<bool, 21> placed{}, passed{};
    for (bool took = true; took && (!left || m.sections.NSec >= 2);) {
        took = false;
        for (int i = 1; i <= m.sections.NSec; ++i) {
            if (placed[i] || passed[i] || FindNeighbour(m, left ? 0 : 1, g.tier, i) != chainEnd) continue;
            if (!Accepts(m, g, i)) {
                if (i > placedEarlier || m.sections.SecTier[i] != 2) continue;
                passed[i] = true;
                chainEnd = i;
                took = true;
                break;
            }
            const int n = ++counter;
            m.sections.SecStream[i] = static_cast<std::uint8_t>(stream);
            placed[n] = true;
            chainEnd = n;
            m.sections.SecSide[n] = static_cast<std::uint8_t>(g.circuit);
            if (i != n) {
                m.sections.SecFrom = static_cast<std::uint8_t>(n);
                m.sections.CurSec = static_cast<std::uint8_t>(i);
                ElPSave(m);
                std::swap(m.sections.SecX1[i], m.sections.SecX1[n]);
                std::swap(m.sections.SecX2[i], m.sections.SecX2[n]);
                FollowExchange(m, i, n);
                if (followed == i) followed = static_cast<std::uint8_t>(n);
                else if (followed == n) followed = static_cast<std::uint8_t>(i);
            }
            took = true;
            break;
        }
    }
}

void RefreshUnit(Model& m)
{
    chkRecup(m);
    Drawing(m);
    LayoutXY(m);
}

// Lays the unit out as ReLayout does; `followed` follows a section to its
// new position.
void LayOut(Model& m, std::uint8_t& followed)
{
    m.sections.LayoutOk = 1;
    const std::uint8_t selected = m.sections.CurSec;
    RefreshUnit(m);

    m.sections.SecSide = {};
    for (int i = 1; i <= m.sections.NSec; ++i)
        m.sections.SecShift[i] = m.sections.PosRec != 0 && m.sections.SecX1[i] > m.sections.SecX1[m.sections.PosRec] ? 1 : 0;

    int counter = 0;
    for (const auto& group : GroupsFor(m)) PlaceGroup(m, group, counter, followed);

    m.sections.CurSec = selected;
    RefreshUnit(m);
}

} // namespace

void ReLayout(Model& m)
{
    std::uint8_t none = 0;
    LayOut(m, none);
}

int ReLayoutFollowing(Model& m, int position)
{
    auto followed = static_cast<std::uint8_t>(position);
    LayOut(m, followed);
    return followed;
}

} // namespace qo
