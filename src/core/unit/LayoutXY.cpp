#include "unit/Layout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"

namespace qo {

namespace {

// The sections of each tier (a section spanning both on either), left to
// right as they stand.
using TierOrders = std::array<std::vector<int>, 2>;

// The tiers a section stands on: its own, or both for a section spanning them.
std::vector<int> TiersOf(const Model& m, int i)
{
    if (m.sections.SecTier[i] == 2) return {0, 1};
    if (m.sections.SecTier[i] <= 1) return {m.sections.SecTier[i]};
    return {};
}

// The order of the sections on each tier, read once from their x starts
// before a section is moved; of equal starts (sections not yet placed) the
// list's order. Chaining along this order keeps it whatever the lengths
// have become; reading the neighbours again from x starts that a longer
// section has pushed past others would reorder the tier.
TierOrders OrderOnTiers(const Model& m)
{
    std::vector<int> fromLeft;
    for (int i = 1; i <= m.sections.NSec; ++i) fromLeft.push_back(i);
    std::stable_sort(fromLeft.begin(), fromLeft.end(), [&m](int a, int b) { return m.sections.SecX1[a] < m.sections.SecX1[b]; });
    TierOrders order;
    for (int i : fromLeft)
        for (int t : TiersOf(m, i)) order[static_cast<std::size_t>(t)].push_back(i);
    return order;
}

// The first upper-tier section moved to the x start of the first lower-tier
// section, and the rest of the upper tier with it.
void AlignUpperTier(Model& m, const TierOrders& order)
{
    for (auto& shift : m.sections.SecShift) shift = 0;
    if (order[0].empty() || order[1].empty()) return;
    const float difference = m.sections.SecX1[order[1].front()] - m.sections.SecX1[order[0].front()];
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecTier[i] == 1) m.sections.SecX1[i] -= difference;
}

// The section each tier is chained from, which keeps its place: the
// two-tier section for both tiers, else the tier's first section.
std::array<int, 2> Anchors(const Model& m, const TierOrders& order)
{
    std::array<int, 2> anchor{0, 0};
    for (std::size_t t = 0; t < 2; ++t) {
        const std::vector<int>& tier = order[t];
        const bool holdsTwoTier = std::find(tier.begin(), tier.end(), m.sections.PosRec) != tier.end();
        if (m.sections.PosRec != 0 && holdsTwoTier) anchor[t] = m.sections.PosRec;
        else if (!tier.empty()) anchor[t] = tier.front();
    }
    return anchor;
}

// The sections a section is chained to: those it follows on its tiers
// (right of a tier's anchor) or, left of the anchor, those it precedes.
struct ChainLinks {
    std::vector<int> follows, precedes;
};

ChainLinks LinksOf(const Model& m, const TierOrders& order, const std::array<int, 2>& anchor, int i)
{
    ChainLinks links;
    for (int t : TiersOf(m, i)) {
        const std::vector<int>& tier = order[static_cast<std::size_t>(t)];
        const auto a = std::find(tier.begin(), tier.end(), anchor[static_cast<std::size_t>(t)]) - tier.begin();
        const auto k = std::find(tier.begin(), tier.end(), i) - tier.begin();
        if (k > a) links.follows.push_back(tier[static_cast<std::size_t>(k - 1)]);
        if (k < a) links.precedes.push_back(tier[static_cast<std::size_t>(k + 1)]);
    }
    return links;
}

// Chains every tier outwards from its anchor: a section right of it starts
// where the section before it ends (on both tiers, the later end, so that a
// section spanning them overlaps neither), a section left of it ends where
// the section after it starts. A section is placed once those it is chained
// to are.
void ChainTiers(Model& m, const TierOrders& order)
{
    const std::array<int, 2> anchor = Anchors(m, order);
    std::vector<bool> placed(static_cast<std::size_t>(m.sections.NSec) + 1, false);
    for (int a : anchor) placed[static_cast<std::size_t>(a)] = true;
    auto allPlaced = [&placed](const std::vector<int>& sections) {
        return std::all_of(sections.begin(), sections.end(), [&placed](int k) { return placed[static_cast<std::size_t>(k)]; });
    };
    SectionList& s = m.sections;
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i <= s.NSec; ++i) {
            const ChainLinks links = LinksOf(m, order, anchor, i);
            if (placed[static_cast<std::size_t>(i)] || !allPlaced(links.follows) || !allPlaced(links.precedes)) continue;
            if (!links.follows.empty()) {
                s.SecX1[i] = s.SecX2[links.follows.front()];
                for (int k : links.follows) s.SecX1[i] = std::max(s.SecX1[i], s.SecX2[k]);
            } else if (!links.precedes.empty()) {
                float end = s.SecX1[links.precedes.front()];
                for (int k : links.precedes) end = std::min(end, s.SecX1[k]);
                s.SecX1[i] = end - s.SecL[i];
            }
            s.SecX2[i] = s.SecX1[i] + s.SecL[i];
            placed[static_cast<std::size_t>(i)] = true;
            changed = true;
        }
    }
}

// First and last section of each tier; a tier without sections keeps the
// ones it had.
void FindTierEnds(Model& m, const TierOrders& order)
{
    for (std::size_t t = 0; t < 2; ++t) {
        if (order[t].empty()) continue;
        m.sections.TierFirst[t] = static_cast<std::uint8_t>(order[t].front());
        m.sections.TierLast[t] = static_cast<std::uint8_t>(order[t].back());
    }
}

// Every section moved by the same distance; their places to one another stay.
void MoveAlongX(Model& m, float distance)
{
    for (int i = 1; i <= m.sections.NSec; ++i) {
        m.sections.SecX1[i] += distance;
        m.sections.SecX2[i] += distance;
    }
}

} // namespace

int ReferenceFan(const Model& m) { return m.sections.FanPos[0] != 0 ? m.sections.FanPos[0] : m.sections.FanPos[1]; }

float UpperTierOffset(const Model& m, bool fromBelow)
{
    const auto p = static_cast<std::size_t>(ReferenceFan(m));
    if (p >= m.sections.SecW.size() || p >= m.sections.SecH.size()) return fromBelow ? -300 : 0;
    return static_cast<float>(RoundHalfEven(fromBelow ? -m.sections.SecW[p] - 300 : -m.sections.SecH[p]));
}

SectionRow RowOf(const Model& m, int i, float baseY, bool fromBelow)
{
    const float h = fromBelow ? m.sections.SecW[i] : m.sections.SecH[i];
    if (fromBelow && (m.sections.SecTier[i] == 1 || m.sections.SecTier[i] == 2)) {
        const float top = baseY + UpperTierOffset(m, true);
        return {top, top + h};
    }
    switch (m.sections.SecTier[i]) {
    case 0: return {baseY, baseY + h};
    case 1: return {baseY - h, baseY};
    case 2: return {baseY - h / 2, baseY + h / 2};
    default: return {baseY, baseY};
    }
}

bool ShownFromBelow(const Model& m) { return Family(m) == UnitFamily::Compact && m.view.main.Combo6.ListIndex == 1; }

float ShownBaseLine(const Model& m)
{
    if (Family(m) != UnitFamily::Compact) return 1000;
    return ShownFromBelow(m) ? 450 : 471;
}

void DimXY(Model& m)
{
    const float baseY = ShownBaseLine(m);
    const bool fromBelow = ShownFromBelow(m);
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const SectionRow row = RowOf(m, i, baseY, fromBelow);
        m.sections.SecY1[i] = row.top;
        m.sections.SecY2[i] = row.bottom;
        m.sections.SecX2[i] = m.sections.SecX1[i] + m.sections.SecL[i];
    }
}

void LayoutXY(Model& m)
{
    const TierOrders order = OrderOnTiers(m);
    if (m.sections.TwoTier == 1 && m.sections.PosRec == 0) AlignUpperTier(m, order);
    DimXY(m);
    ChainTiers(m, order);
    FindTierEnds(m, order);
}

void PosShift(Model& m)
{
    if (m.sections.PosResFan != 0 || m.run.InCalc != 0 || m.sections.NSec < 2) return;
    const float firstStart = m.sections.SecX1[1];
    std::array<float, 21> shift{};
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (m.sections.SecTier[i] == 2) continue;
        for (int j = 1; j <= m.sections.NSec; ++j) {
            if (m.sections.SecShift[j] != m.sections.SecShift[i]) continue;
            if (m.sections.SecShift[i] == 1 && m.sections.SecX1[j] < m.sections.SecX1[i]) shift[i] += 300;
            if (m.sections.SecShift[i] == 0 && m.sections.SecX1[j] > m.sections.SecX1[i]) shift[i] -= 300;
        }
    }
    for (int i = 1; i <= m.sections.NSec; ++i) {
        m.sections.SecX1[i] += static_cast<float>(CLng(shift[i]));
        m.sections.SecX2[i] = m.sections.SecX1[i] + m.sections.SecL[i];
    }
    LayoutXY(m);
    // The sides are pulled apart only to be chained again. The two-tier
    // section keeps its place throughout; without one the unit as a whole
    // goes back to where its first section was. So drawing a unit again, as
    // every run and every open does, leaves its sections in place, also when
    // the lengths have changed in between (a fan section of the catalogue's
    // length when opened, of the selection's after the run).
    if (m.sections.PosRec == 0) MoveAlongX(m, firstStart - m.sections.SecX1[1]);
}

} // namespace qo
