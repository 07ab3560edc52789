#include "unit/Layout.h"

#include <array>
#include <vector>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "unit/Exchange.h"

namespace qo {

namespace {

using Anchors = std::array<int, 2>;

// The tiers a section stands on: its own, or both for a section spanning them.
std::vector<int> TiersOf(const Model& m, int i)
{
    if (m.sections.SecTier[i] == 2) return {0, 1};
    if (m.sections.SecTier[i] <= 1) return {m.sections.SecTier[i]};
    return {};
}

// First upper-tier section without a left neighbour moved to the x start of
// the first such lower-tier section.
void AlignUpperTier(Model& m)
{
    for (auto& shift : m.sections.SecShift) shift = 0;
    auto chainStart = [&m](int tier) {
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecTier[i] == tier && FindNeighbour(m, 0, tier, i) == 0) return i;
        return 0;
    };
    const float difference = m.sections.SecX1[chainStart(1)] - m.sections.SecX1[chainStart(0)];
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecTier[i] == 1) m.sections.SecX1[i] -= difference;
}

// Anchors of both tiers: the section with the smallest x start (left) or
// largest x end (right) of each tier; of equal values the later position.
Anchors FindAnchors(const Model& m, bool left)
{
    Anchors anchor{0, 0};
    for (int i = 1; i <= m.sections.NSec; ++i)
        for (int t : TiersOf(m, i)) {
            const int a = anchor[t];
            if (a == 0 || (left ? m.sections.SecX1[i] <= m.sections.SecX1[a] : m.sections.SecX2[i] >= m.sections.SecX2[a])) anchor[t] = i;
        }
    if (m.sections.PosRec != 0) anchor[0] = m.sections.PosRec;
    if (m.sections.PosRec != 0 || m.sections.TwoTier == 0) anchor[1] = anchor[0];
    return anchor;
}

// Chains the sections to the right of the anchors, one sweep after another.
void ForwardPass(Model& m, Anchors anchor)
{
    std::array<bool, 21> placed{};
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i <= m.sections.NSec; ++i)
            for (int t : TiersOf(m, i)) {
                const int l = FindNeighbour(m, 0, t, i);
                if (l == 0 || l != anchor[t] || placed[i]) continue;
                anchor[t] = i;
                if (m.sections.SecTier[i] == 2) anchor[1] = m.sections.PosResFan != 0 ? m.sections.PosRec : i;
                placed[i] = true;
                m.sections.SecX1[i] = m.sections.SecX2[l];
                m.sections.SecX2[i] = m.sections.SecX1[i] + m.sections.SecL[i];
                changed = true;
            }
    }
}

// Chains the sections to the left of the anchors.
void BackwardPass(Model& m, Anchors anchor)
{
    std::array<bool, 21> placed{};
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i <= m.sections.NSec; ++i)
            for (int t : TiersOf(m, i)) {
                const int r = FindNeighbour(m, 1, t, i);
                if (r == 0 || r != anchor[t] || placed[i]) continue;
                anchor[t] = i;
                placed[i] = true;
                m.sections.SecX2[i] = m.sections.SecX1[r];
                m.sections.SecX1[i] = m.sections.SecX2[i] - m.sections.SecL[i];
                changed = true;
            }
        DimXY(m);
    }
}

void FindTierEnds(Model& m)
{
    for (int t = 0; t <= 1; ++t) {
        // A tier without sections keeps the first section it had.
        int first = 0;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if ((m.sections.SecTier[i] == t || m.sections.SecTier[i] == 2) && (first == 0 || m.sections.SecX1[i] <= m.sections.SecX1[first])) first = i;
        if (first != 0) m.sections.TierFirst[t] = static_cast<std::uint8_t>(first);
        first = m.sections.TierFirst[t];

        // Follow the right neighbours; equal x starts could point back, so a
        // section is visited once.
        int last = first;
        std::array<bool, 21> visited{};
        while (last != 0) {
            visited[last] = true;
            const int next = FindNeighbour(m, 1, t, last);
            if (next == 0 || visited[next]) break;
            last = next;
        }
        m.sections.TierLast[t] = static_cast<std::uint8_t>(last);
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
    if (m.sections.TwoTier == 1 && m.sections.PosRec == 0) AlignUpperTier(m);
    DimXY(m);
    ForwardPass(m, FindAnchors(m, true));
    DimXY(m);
    BackwardPass(m, FindAnchors(m, false));
    DimXY(m);
    FindTierEnds(m);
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
    // The sides are pulled apart only to be chained again: the unit as a
    // whole goes back to where its first section was, so that drawing a unit
    // again, as every run and every open does, leaves its sections in place.
    MoveAlongX(m, firstStart - m.sections.SecX1[1]);
}

} // namespace qo
