/*
 * Turns each tier's end-element boxes (EndOpt) into end-element codes in EndCode and counts how
 * many of each code were placed. DeriveEndCodes runs one EndCodeWriter per tier. The writer
 * applies the left-end rules to the tier's first position and the right-end rules to its last
 * position. It then applies the top-place rules to every position beside its circuit's fan. Each
 * matching rule writes its code into a slot, and possibly an insert code too; every Put counts
 * once, and the counts of both tiers are summed.
 */
#include "unit/EndElements.h"

#include <algorithm>

namespace qo {

namespace {

// Which boxes of a place a rule needs.
enum class Boxes { InsertOnly, Damper };

// One rule of a tier end: when the boxes and the section code match, `code`
// goes into `slot`; a damper rule also fills `insertSlot` with 16 (insert
// ticked) or 38 (no insert).
struct EndRule {
    const char* name;
    Boxes boxes;
    CodeSet supplyCodes; // when the supply rule holds
    CodeSet otherCodes;  // otherwise
    int slot;
    int code;
    int insertSlot; // -1: none
};

// Left end; boxes: damper EndOpt slot 0, insert slot 1.
constexpr EndRule kLeftEnd[] = {
    {"L1", Boxes::InsertOnly, "8-15 31 41 42-44 46 55 56 62",
     "3 5-12 15 23 26-28 31-36 42-44 46 55 56 58 59", 0, 19, -1},
    {"L2", Boxes::InsertOnly, "1-3 5 7 18 23 24 26-28 32-35 45", "1 13 18 24 41 45", 1, 16, -1},
    {"L3", Boxes::Damper, "1-3 5 7 13 18 23 24 26-28 32-35 45 58 59 62", "1 13 18 24 41 45 46", 0, 20, 1},
};

// Right end; boxes: damper EndOpt slot 2, insert slot 3.
constexpr EndRule kRightEnd[] = {
    {"R1", Boxes::InsertOnly, "3 5-12 15 23 26-28 31-36 42-44 46 47 55 56 58 59 62",
     "8-15 31 41 42-46 55 56", 3, 19, -1},
    {"R2", Boxes::InsertOnly, "1 13 18 24 41 45", "1-3 5 7 18 23 24 26-28 32-35 58 59", 2, 16, -1},
    {"R3", Boxes::Damper, "1 13 18 24 41 45 46 62", "1-3 5 7 18 23 24 26-28 32-35 58 59", 3, 20, 2},
};

// When code 14 qualifies for a top place.
enum class Code14 { ExhaustStream, Always, SupplyRule };

// One rule of a top place (left of the fan: boxes 4, 5; right: 6, 7).
struct TopRule {
    const char* name;
    bool leftOfFan;
    Boxes boxes;
    CodeSet codes;
    Code14 code14;
    int slot;
    int code;
    int insertSlot; // -1: none; else also `insertSlot` := 17 when the insert is ticked
};

constexpr TopRule kTopPlaces[] = {
    {"T1", true, Boxes::InsertOnly, "2 5 6 14 18 25 27 45", Code14::ExhaustStream, 5, 17, -1},
    {"T2", true, Boxes::Damper, "2 5 6 14 18 25 27", Code14::ExhaustStream, 5, 40, 4},
    {"T3", false, Boxes::InsertOnly, "2 5 6 14 18 25 27 45", Code14::Always, 7, 17, -1},
    {"T4", false, Boxes::Damper, "2 5 6 14 18 25 27", Code14::SupplyRule, 7, 40, 6},
};

bool BoxesMatch(Boxes boxes, bool damper, bool insert)
{
    // A damper rule needs only the damper box ticked; an insert-only rule needs the insert ticked
    // and the damper not. Example: damper 0, insert 1 matches only InsertOnly rules.
    return boxes == Boxes::Damper ? damper : (!damper && insert);
}

class EndCodeWriter {
public:
    EndCodeWriter(Model& m, int tier) : m_(m), tier_(tier) {}

    bool SupplyRule(int i) const
    {
        // The code of the recovery section at PosRec, 0 without one. A position on air side 0, or
        // any position when that code is a same-way recovery, takes the supply codes.
        const int recuperator = m_.sections.PosRec != 0 ? m_.sections.SecType[m_.sections.PosRec] : 0;
        return m_.sections.SecStream[i] == 0 || section::kSameWayRecoveryCodes.Contains(recuperator);
    }
    bool Box(int k) const { return m_.sections.EndOpt[k][tier_] != 0; }

    void Put(int slot, int code)
    {
        m_.sections.EndCode[slot][tier_] = static_cast<std::uint8_t>(code);
        const auto at = std::find(kEndElementCodes.begin(), kEndElementCodes.end(), code);
        // Every code the rules put (19, 16, 20, 38, 40, 17) is in kEndElementCodes, so the index
        // is that code's row.
        ++counts[static_cast<std::size_t>(at - kEndElementCodes.begin())];
    }

    void TierEnd(int i, const EndRule* rules, std::size_t n, int damperBox)
    {
        // A position spanning both tiers (SecTier 2) counts for either tier's ends, while top
        // places below need the exact tier.
        if (m_.sections.SecTier[i] != tier_ && m_.sections.SecTier[i] != 2) return;
        const int code = m_.sections.SecType[i];
        const bool damper = Box(damperBox), insert = Box(damperBox + 1);
        // Every matching rule applies, not just the first: on the left end with damper 0 and
        // insert 1, L1 and L2 can both write, to slots 0 and 1.
        for (std::size_t r = 0; r < n; ++r) {
            const EndRule& rule = rules[r];
            if (!BoxesMatch(rule.boxes, damper, insert)) continue;
            if (!(SupplyRule(i) ? rule.supplyCodes : rule.otherCodes).Contains(code)) continue;
            Put(rule.slot, rule.code);
            // The insert slot takes 16 when the insert box is ticked, else 38.
            if (rule.insertSlot >= 0) Put(rule.insertSlot, insert ? 16 : 38);
        }
    }

    void TopPlaces(int i)
    {
        if (m_.sections.SecTier[i] != tier_) return;
        // SecSide & 1 picks the circuit; FanPos 0 means that circuit has no fan, so the section
        // gets no top place.
        const int f = m_.sections.FanPos[m_.sections.SecSide[i] & 1];
        if (f == 0) return;
        const int code = m_.sections.SecType[i];
        for (const TopRule& rule : kTopPlaces) {
            // A section at the fan's own SecX1 is on both sides, so left and right rules may both
            // apply.
            const bool side = rule.leftOfFan ? m_.sections.SecX1[i] <= m_.sections.SecX1[f] : m_.sections.SecX1[i] >= m_.sections.SecX1[f];
            if (!side) continue;
            const int damperBox = rule.leftOfFan ? 4 : 6;
            const bool damper = Box(damperBox), insert = Box(damperBox + 1);
            if (!BoxesMatch(rule.boxes, damper, insert) || !rule.codes.Contains(code)) continue;
            // Only a kFanTopOutlet section is filtered further: ExhaustStream needs air side 1,
            // SupplyRule the tier-end supply test, Always passes.
            if (code == section::kFanTopOutlet && !Code14Qualifies(rule.code14, i)) continue;
            Put(rule.slot, rule.code);
            // Unlike the tier ends, a top damper writes 17 to its insert slot only when the insert
            // is ticked; otherwise that slot is left as it is.
            if (rule.insertSlot >= 0 && insert) Put(rule.insertSlot, 17);
        }
    }

    // Read by DeriveEndCodes after the tier is written, to add into the unit total.
    EndCounts counts{};

private:
    bool Code14Qualifies(Code14 rule, int i) const
    {
        switch (rule) {
        case Code14::ExhaustStream: return m_.sections.SecStream[i] == 1;
        case Code14::SupplyRule: return SupplyRule(i);
        default: return true;
        }
    }

    Model& m_;
    int tier_;
};

} // namespace

EndCounts DeriveEndCodes(Model& m)
{
    // Cleared once for both tiers, so slots that no rule writes stay 0.
    m.sections.EndCode = {};
    EndCounts total{};
    for (int t = 0; t <= 1; ++t) {
        EndCodeWriter writer(m, t);
        writer.TierEnd(m.sections.TierFirst[t], kLeftEnd, std::size(kLeftEnd), 0);
        writer.TierEnd(m.sections.TierLast[t], kRightEnd, std::size(kRightEnd), 2);
        for (int i = 1; i <= m.sections.NSec; ++i) writer.TopPlaces(i);
        for (std::size_t c = 0; c < total.size(); ++c) total[c] += writer.counts[c];
    }
    return total;
}

} // namespace qo
