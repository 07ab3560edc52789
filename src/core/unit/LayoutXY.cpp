#include "unit/Layout.h"

#include <array>
#include <vector>

#include "model/Numbers.h"
#include "unit/Exchange.h"

namespace qo {

namespace {

using Anchors = std::array<int, 2>;

// The tiers a section stands on: its own, or both for a section spanning them.
std::vector<int> TiersOf(const Model& m, int i)
{
    if (m.SecTier[i] == 2) return {0, 1};
    if (m.SecTier[i] <= 1) return {m.SecTier[i]};
    return {};
}

// First upper-tier section without a left neighbour moved to the x start of
// the first such lower-tier section.
void AlignUpperTier(Model& m)
{
    for (auto& shift : m.SecShift) shift = 0;
    auto chainStart = [&m](int tier) {
        for (int i = 1; i <= m.NSec; ++i)
            if (m.SecTier[i] == tier && FindNeighbour(m, 0, tier, i) == 0) return i;
        return 0;
    };
    const float difference = m.SecX1[chainStart(1)] - m.SecX1[chainStart(0)];
    for (int i = 1; i <= m.NSec; ++i)
        if (m.SecTier[i] == 1) m.SecX1[i] -= difference;
}

// Anchors of both tiers: the section with the smallest x start (left) or
// largest x end (right) of each tier; of equal values the later position.
Anchors FindAnchors(const Model& m, bool left)
{
    Anchors anchor{0, 0};
    for (int i = 1; i <= m.NSec; ++i)
        for (int t : TiersOf(m, i)) {
            const int a = anchor[t];
            if (a == 0 || (left ? m.SecX1[i] <= m.SecX1[a] : m.SecX2[i] >= m.SecX2[a])) anchor[t] = i;
        }
    if (m.PosRec != 0) anchor[0] = m.PosRec;
    if (m.PosRec != 0 || m.TwoTier == 0) anchor[1] = anchor[0];
    return anchor;
}

// Chains the sections to the right of the anchors, one sweep after another.
void ForwardPass(Model& m, Anchors anchor)
{
    std::array<bool, 21> placed{};
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i <= m.NSec; ++i)
            for (int t : TiersOf(m, i)) {
                const int l = FindNeighbour(m, 0, t, i);
                if (l == 0 || l != anchor[t] || placed[i]) continue;
                anchor[t] = i;
                if (m.SecTier[i] == 2) anchor[1] = m.PosResFan != 0 ? m.PosRec : i;
                placed[i] = true;
                m.SecX1[i] = m.SecX2[l];
                m.SecX2[i] = m.SecX1[i] + m.SecL[i];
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
        for (int i = 1; i <= m.NSec; ++i)
            for (int t : TiersOf(m, i)) {
                const int r = FindNeighbour(m, 1, t, i);
                if (r == 0 || r != anchor[t] || placed[i]) continue;
                anchor[t] = i;
                placed[i] = true;
                m.SecX2[i] = m.SecX1[r];
                m.SecX1[i] = m.SecX2[i] - m.SecL[i];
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
        for (int i = 1; i <= m.NSec; ++i)
            if ((m.SecTier[i] == t || m.SecTier[i] == 2) && (first == 0 || m.SecX1[i] <= m.SecX1[first])) first = i;
        if (first != 0) m.TierFirst[t] = static_cast<std::uint8_t>(first);
        first = m.TierFirst[t];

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
        m.TierLast[t] = static_cast<std::uint8_t>(last);
    }
}

} // namespace

void DimXY(Model& m)
{
    const float y0 = m.DrawY0;
    for (int i = 1; i <= m.NSec; ++i) {
        const float h = m.Combo6.ListIndex == 1 ? m.SecW[i] : m.SecH[i];
        switch (m.SecTier[i]) {
        case 0: m.SecY1[i] = y0; break;
        case 1: m.SecY1[i] = y0 - h; break;
        case 2: m.SecY1[i] = y0 - h / 2; break;
        default: break;
        }
        m.SecY2[i] = m.SecY1[i] + h;
        m.SecX2[i] = m.SecX1[i] + m.SecL[i];
    }
}

void LayoutXY(Model& m)
{
    if (m.TwoTier == 1 && m.PosRec == 0) AlignUpperTier(m);
    DimXY(m);
    ForwardPass(m, FindAnchors(m, true));
    DimXY(m);
    BackwardPass(m, FindAnchors(m, false));
    DimXY(m);
    FindTierEnds(m);
}

void PosShift(Model& m)
{
    if (m.PosResFan != 0 || m.InCalc != 0 || m.NSec < 2) return;
    std::array<float, 21> shift{};
    for (int i = 1; i <= m.NSec; ++i) {
        if (m.SecTier[i] == 2) continue;
        for (int j = 1; j <= m.NSec; ++j) {
            if (m.SecShift[j] != m.SecShift[i]) continue;
            if (m.SecShift[i] == 1 && m.SecX1[j] < m.SecX1[i]) shift[i] += 300;
            if (m.SecShift[i] == 0 && m.SecX1[j] > m.SecX1[i]) shift[i] -= 300;
        }
    }
    for (int i = 1; i <= m.NSec; ++i) {
        m.SecX1[i] += static_cast<float>(CLng(shift[i]));
        m.SecX2[i] = m.SecX1[i] + m.SecL[i];
    }
    LayoutXY(m);
}

} // namespace qo
