#include "project/SectionsAsListed.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "unit/Layout.h"

namespace qo {
namespace {

using Positions = std::vector<int>;
using SectionStarts = std::array<float, 21>; // positions 1..20, as the file keeps them

// How far apart the sections are put to give the layout their order; the
// layout chains them side by side by their own lengths.
constexpr float kOrderStep = 1000;

Positions Reversed(Positions p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// The orders, left to right, in which a layout may list tier t's sections
// (those spanning both tiers among them): the list's own order either way,
// and each side of the sections spanning both tiers either way, with those
// between the sides. The layout lists a tier's sides one after the other,
// each from its end or from the section spanning both tiers.
std::vector<Positions> OrdersAlongTier(const SectionalBlock& b, int t)
{
    Positions listed, left, both, right;
    for (int i = 1; i <= b.NSec; ++i) {
        const int tier = b.SecTier[static_cast<std::size_t>(i)];
        if (tier != t && tier != 2) continue;
        listed.push_back(i);
        if (tier == 2) both.push_back(i);
        else if (b.SecShift[static_cast<std::size_t>(i)] == 0) left.push_back(i);
        else right.push_back(i);
    }
    std::vector<Positions> orders{listed, Reversed(listed)};
    for (bool leftReversed : {false, true})
        for (bool rightReversed : {false, true}) {
            Positions order = leftReversed ? Reversed(left) : left;
            order.insert(order.end(), both.begin(), both.end());
            const Positions side = rightReversed ? Reversed(right) : right;
            order.insert(order.end(), side.begin(), side.end());
            orders.push_back(order);
        }
    return orders;
}

// x starts that put the sections in the given orders along the lower and
// the upper tier, position 1 where the file put it; none when the two
// orders disagree about the sections spanning both tiers.
std::optional<SectionStarts> StartsInOrder(const SectionalBlock& b, const Positions& lower, const Positions& upper)
{
    const auto count = static_cast<std::size_t>(b.NSec);
    std::vector<Positions> next(count + 1);
    std::vector<int> waitsFor(count + 1, 0);
    for (const Positions* order : {&lower, &upper})
        for (std::size_t k = 1; k < order->size(); ++k) {
            next[static_cast<std::size_t>((*order)[k - 1])].push_back((*order)[k]);
            ++waitsFor[static_cast<std::size_t>((*order)[k])];
        }
    // Each section ranks after every section it stands right of.
    std::vector<int> rank(count + 1, -1);
    int ranked = 0;
    for (bool found = true; found;) {
        found = false;
        for (std::size_t i = 1; i <= count; ++i) {
            if (rank[i] >= 0 || waitsFor[i] != 0) continue;
            rank[i] = ranked++;
            for (int k : next[i]) --waitsFor[static_cast<std::size_t>(k)];
            found = true;
            break;
        }
    }
    if (ranked != b.NSec) return std::nullopt;
    SectionStarts starts = b.SecX1;
    for (std::size_t i = 1; i <= count; ++i)
        starts[i] = b.SecX1[1] + static_cast<float>(rank[i] - rank[1]) * kOrderStep;
    return starts;
}

void PutList(Model& m, const SectionalBlock& b, const SectionStarts& starts)
{
    SectionList& s = m.sections;
    s.NSec = b.NSec;
    s.SecType = b.SecType;
    s.SecTier = b.SecTier;
    s.SecShift = b.SecShift;
    for (std::size_t i = 1; i < starts.size(); ++i) s.SecX1[i] = starts[i];
}

// Every position holds the file's section, on its tier and side.
bool KeepsTheList(const Model& m, const SectionalBlock& b)
{
    const SectionList& s = m.sections;
    if (s.NSec != b.NSec) return false;
    for (std::size_t i = 1; i <= b.NSec; ++i)
        if (s.SecType[i] != b.SecType[i] || s.SecTier[i] != b.SecTier[i] || s.SecShift[i] != b.SecShift[i]) return false;
    return true;
}

} // namespace

bool LayOutAsListed(Model& m, const SectionalBlock& b)
{
    // The file's count is checked when it is read; a list longer than a unit
    // holds has no layout.
    if (b.NSec > kMaxSections) return false;
    const Model before = m;
    PutList(m, b, b.SecX1);
    ReLayout(m);
    if (KeepsTheList(m, b)) return true;
    std::vector<SectionStarts> tried;
    for (const Positions& lower : OrdersAlongTier(b, 0))
        for (const Positions& upper : OrdersAlongTier(b, 1)) {
            const std::optional<SectionStarts> starts = StartsInOrder(b, lower, upper);
            if (!starts || std::find(tried.begin(), tried.end(), *starts) != tried.end()) continue;
            tried.push_back(*starts);
            m = before;
            PutList(m, b, *starts);
            ReLayout(m);
            if (KeepsTheList(m, b)) return true;
        }
    return false;
}

} // namespace qo
