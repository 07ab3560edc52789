#include "unit/EndElementRules.h"

#include <span>

#include "unit/DataCh.h"
#include "unit/Drawing.h"

namespace qo {
namespace {

enum Frame { kLeft = 0, kRight = 1, kTopLeft = 2, kTopRight = 3 };

// What a rule sees of position i on tier t.
struct PlaceContext {
    const Model& m;
    int i;      // the position
    int c;      // its code
    int t;      // the tier shown
    int first;  // first position of the tier
    int last;   // last position of the tier
    int rec;    // code of the two-tier section, 0 without one
    int stream; // air side of the position
    int AtLast() const { return m.sections.SecType[last]; }
    int AtFirst() const { return m.sections.SecType[first]; }
    bool Supply() const { return stream == 0 || section::kSameWayRecoveryCodes.Contains(rec); }
};

// False ends the scan of the positions (and the clearing of options).
using PlaceRule = bool (*)(const PlaceContext&, EndElementView&);

void Hide(EndElementView& v, Frame f) { v.frameShown[f] = false; }
void Show(EndElementView& v, Frame f) { v.frameShown[f] = true; }

void VerticalFanOutlet(const PlaceContext& x, EndElementView& v)
{
    if (!section::kTopOutletFanCodes.Contains(x.c)) return;
    if (x.i == x.last && x.stream == 0) {
        Hide(v, kRight);
        Show(v, kTopRight);
    }
    if (x.i == x.first && x.stream == 1) {
        Hide(v, kLeft);
        Show(v, kTopLeft);
    }
}

// A section with a top outlet shows the top place on the side away from its fan.
void TopOutletBesideFan(const PlaceContext& x, EndElementView& v)
{
    const int fan = x.m.sections.FanPos[x.m.sections.SecSide[x.i]];
    if (x.m.sections.SecTier[x.i] != x.t) return;
    Show(v, x.m.sections.SecX1[fan] < x.m.sections.SecX1[x.i] ? kTopRight : kTopLeft);
}

void EndDampers(const PlaceContext& x, EndElementView& v)
{
    if (x.i == x.first) v.leftDamperShown = false;
    if (x.i == x.last) v.rightDamperShown = false;
}

bool FanSections0(const PlaceContext& x, EndElementView& v)
{
    VerticalFanOutlet(x, v);
    if (x.AtLast() == section::kFanSilencer) EndDampers(x, v);
    if (x.c == section::kFan || x.c == section::kFanTopOutlet) {
        if (x.i == x.last && !x.Supply()) v.rightDamperShown = false;
        if (x.i == x.first && x.Supply()) v.leftDamperShown = false;
    }
    return true;
}

bool Filters0(const PlaceContext& x, EndElementView& v)
{
    if (x.i == x.last && x.Supply()) v.rightDamperShown = false;
    if (x.i == x.first && !x.Supply()) v.leftDamperShown = false;
    return true;
}

bool TopOutlets0(const PlaceContext& x, EndElementView& v)
{
    if (x.m.sections.FanPos[x.m.sections.SecSide[x.i]] != 0) TopOutletBesideFan(x, v);
    if (x.AtLast() == 25 || x.AtLast() == 6) Hide(v, kRight);
    if (x.AtFirst() == 25 || x.AtFirst() == 6) Hide(v, kLeft);
    if ((x.stream == 0 && x.AtLast() == section::kMixingFilter) || (x.stream == 1 && section::kSameWayRecoveryCodes.Contains(x.rec)))
        v.rightDamperShown = false;
    if (x.stream == 1 && x.AtFirst() == section::kMixingFilter) v.leftDamperShown = false;
    return true;
}

bool BothEnds(const PlaceContext& x, EndElementView& v)
{
    EndDampers(x, v);
    return true;
}

bool RightEnd(const PlaceContext& x, EndElementView& v)
{
    if (x.i == x.last) v.rightDamperShown = false;
    return true;
}

bool Empty41(const PlaceContext& x, EndElementView& v)
{
    if (x.i == x.first && x.Supply()) v.leftDamperShown = false;
    if (x.i == x.last && !x.Supply()) v.rightDamperShown = false;
    return true;
}

bool TwoTierSections(const PlaceContext& x, EndElementView& v)
{
    EndDampers(x, v);
    if (x.rec == section::kReserveFan && x.t == 1) Hide(v, kLeft);
    return true;
}

bool FanSections8(const PlaceContext& x, EndElementView& v)
{
    VerticalFanOutlet(x, v);
    return true;
}

bool TopOutlets8(const PlaceContext& x, EndElementView& v)
{
    if (x.m.sections.FanPos[x.m.sections.SecSide[x.i]] == 0) return false;
    TopOutletBesideFan(x, v);
    return true;
}

struct RuleRow {
    CodeSet codes;
    PlaceRule rule;
};

constexpr RuleRow kSectionalRules[] = {
    {"1, 2, 13, 14, 31", FanSections0},
    {"3, 7, 23, 58, 59", Filters0},
    {"5, 6, 18, 25, 27", TopOutlets0},
    {"8, 9, 10, 11, 12", BothEnds},
    {"26, 28, 32, 33, 34, 35", RightEnd},
    {"15, 62", BothEnds},
    {"41", Empty41},
    {"42, 43, 44, 46, 47, 55, 56", TwoTierSections},
};

constexpr RuleRow kCompactRules[] = {
    {"1, 2, 13, 14, 31", FanSections8},
    {"5, 6, 18, 25, 27, 53", TopOutlets8},
    {"42, 43, 44, 46, 47", TwoTierSections},
};

// Applies the first row holding the code; false ends the scan.
bool ApplyRule(std::span<const RuleRow> rows, const PlaceContext& x, EndElementView& v)
{
    for (const RuleRow& row : rows)
        if (row.codes.Contains(x.c)) return row.rule(x, v);
    return true;
}

// Applies the family's place rules of every position to tier t; false when
// a rule ended the scan, and then no option may be cleared.
bool ApplyTierRules(const Model& m, int t, EndElementView& v)
{
    const std::span<const RuleRow> rows = Family(m) == UnitFamily::Sectional ? std::span<const RuleRow>(kSectionalRules)
                                                          : std::span<const RuleRow>(kCompactRules);
    const int rec = m.sections.PosRec != 0 ? m.sections.SecType[m.sections.PosRec] : 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const PlaceContext x{m, i, m.sections.SecType[i], t, m.sections.TierFirst[t],
                             m.sections.TierLast[t], rec, m.sections.SecStream[i]};
        if (!ApplyRule(rows, x, v)) return false;
    }
    return true;
}

// Options of places not shown are cleared; the boxes keep their values.
void ClearHiddenOptions(Model& m, int t, const EndElementView& v)
{
    for (int f = 0; f < 4; ++f) {
        if (v.frameShown[f]) continue;
        m.sections.EndOpt[2 * f][t] = 0;
        m.sections.EndOpt[2 * f + 1][t] = 0;
    }
    if (!v.leftDamperShown) m.sections.EndOpt[0][t] = 0;
    if (!v.rightDamperShown) m.sections.EndOpt[2][t] = 0;
}

bool TierHasSections(const Model& m, int t)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecTier[i] == t || m.sections.SecTier[i] == 2) return true;
    return false;
}

} // namespace

EndElementView SelectTierTab(Model& m, int tab)
{
    m.sections.TabTier = tab == 1 ? 0 : 1;
    const int t = m.sections.TabTier;
    EndElementView v;
    for (int k = 0; k < 8; ++k) v.value[k] = m.sections.EndOpt[k][t];
    if (ApplyTierRules(m, t, v)) ClearHiddenOptions(m, t, v);
    return v;
}

bool DropImpossibleEndOptions(Model& m)
{
    const auto before = m.sections.EndOpt;
    for (int t = 0; t <= 1; ++t) {
        if (!TierHasSections(m, t)) {
            for (auto& place : m.sections.EndOpt) place[t] = 0;
            continue;
        }
        EndElementView v;
        if (ApplyTierRules(m, t, v)) ClearHiddenOptions(m, t, v);
    }
    return m.sections.EndOpt != before;
}

void PrReset(Model& m)
{
    if (DropImpossibleEndOptions(m)) Drawing(m);
}

void ClickEndElementBox(Model& m, int index, std::uint8_t value)
{
    if (index < 0 || index > 7) return;
    std::uint8_t& option = m.sections.EndOpt[index][m.sections.TabTier];
    if (option == value) return;
    option = value;
    // The end elements are part of the unit a project keeps, and of its
    // mass, length and designation: the unit with them is another unit, its
    // run not yet made. The invalidation names it once the tables know them.
    Drawing(m);
    DataCh(m, Invalidation::UserChange);
}

} // namespace qo
