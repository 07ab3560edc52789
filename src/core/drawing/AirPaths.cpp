/*
 * Draws where air enters and leaves the sketched unit, choosing arrows and top connections by
 * section code, view and the section's place against its circuit's fan. DrawSectionArrow and
 * DrawSectionTopConnection work on the sketch's current section (s.i, s.x1, s.L). DrawTierArrows
 * works on one tier: it picks a fixed arrow set from the recovery code and otherwise falls back on
 * the tier's first and last sections. DrawSectionTopConnection moves the sketch's row to the tier
 * offset before drawing.
 */
#include "drawing/AirPaths.h"

#include "drawing/CodeSets.h"
#include "drawing/Symbols.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// The fan section of the section's circuit (0 when the circuit has none).
int CircuitFan(const UnitSketch& s, int pos) { return s.s().FanPos[s.s().SecSide[SketchAt(pos)]]; }

// In the compact views an upper-tier section standing on a section of this
// code gets no arrow (0: the sectional view has no such rule).
int ArrowBlockingCode(UnitView view)
{
    switch (view) {
    case UnitView::CompactSide: return 18;
    case UnitView::CompactBottom: return 53;
    case UnitView::Sectional: break;
    }
    return 0;
}

bool StandsOnBlockingSection(const UnitSketch& s)
{
    const int blocking = ArrowBlockingCode(s.view);
    // Only a section on tier 1 can be blocked, and only by another section off tier 1 that starts
    // at the same x1.
    if (blocking == 0 || s.s().SecTier[SketchAt(s.i)] != 1) return false;
    for (int j = 1; j <= s.s().NSec; ++j)
        if (j != s.i && s.Code(j) == blocking && s.s().SecTier[SketchAt(j)] != 1 && s.s().SecX1[SketchAt(j)] == s.x1) return true;
    return false;
}

bool TakesAirFromTop(const UnitSketch& s, int code)
{
    if (s.view == UnitView::CompactBottom) return OneOf(code, {5, 6, 25, 27, 53});
    return OneOf(code, {5, 6, 18, 25, 27});
}

// Distance of the top connection from the section start.
float ConnectionDistance(const UnitSketch& s, int code, bool leftward)
{
    const float L = s.L;
    const int size = s.m.unit.SizeNo;
    switch (code) {
    // Leftward and rightward runs use different fractions of L; with L = 1400, code 5 gives about
    // 608.7 leftward and 200 rightward.
    case 5: return leftward ? L / 2.3f : L / 7;
    case 6: return leftward ? L / 3 : L / 20;
    case 27: return leftward ? (size > 8 ? L / 2 : L / 1.5f) : 0;
    case 2: return leftward ? 0 : (size > 8 ? L / 2 : L / 1.4f);
    case 14:
        if (s.view == UnitView::Sectional) {
            if (leftward) return L / 20;
            // A rightward code 14 in the sectional view sits by size: below 12 in the middle, 12
            // to 30 at 1100 from the end, above 30 at 1600 from the end; L = 3000 and size 20 give
            // 1900.
            return size < 12 ? L / 2 : size <= 30 ? L - 1100 : L - 1600;
        }
        if (leftward) return L / 5;
        if (size > 8) return L - 1100;
        return s.view == UnitView::CompactSide ? L / 4 : L / 2;
    default: return s.view == UnitView::Sectional ? L / 20 : L / 5;
    }
}

bool HasConnection(const UnitSketch& s, int code)
{
    if (s.view == UnitView::CompactBottom) return OneOf(code, {2, 5, 6, 14, 25, 27, 53});
    return OneOf(code, {2, 5, 6, 14, 18, 25, 27});
}

} // namespace

float TierOffset(const UnitSketch& s, int tier)
{
    if (tier == 0) return 0;
    return UpperTierOffset(s.m, s.view == UnitView::CompactBottom);
}

void DrawSectionArrow(UnitSketch& s)
{
    s.Pen(3);
    const int code = s.Code(s.i);
    const bool leftward = Leftward(s, s.i);
    // The sectional view draws the arrows between the tiers in the line style only.
    const bool betweenTiers = OneOf(code, {45, 46, 47}) && (s.view != UnitView::Sectional || !s.tiles);
    if (code == 2 || code == 14) {
        DrawFlowArrowUp(s, code == 2 ? (leftward ? s.L / 1.2f : 500) : s.L / 2);
    } else if (TakesAirFromTop(s, code)) {
        if (StandsOnBlockingSection(s)) return;
        int f = CircuitFan(s, s.i);
        // With no fan in the circuit the section is compared with itself, so afterFan is false.
        if (f == 0) f = s.i;
        const bool afterFan = s.x1 > s.s().SecX1[SketchAt(f)];
        // The arrow points up when afterFan and leftward differ; for example, a rightward section
        // after the fan gets an up arrow.
        if (afterFan != leftward) DrawFlowArrowUp(s, s.L / 2);
        else DrawFlowArrowDown(s);
    } else if (betweenTiers) {
        // The arrow row is a fifth of the section height, rounded half to even.
        s.SetRow(static_cast<float>(RoundHalfEven(s.H / 5)));
        if (code == 46) DrawFlowArrowUp(s, s.L / 2);
        else DrawFlowArrowDown(s);
    }
}

void DrawSectionTopConnection(UnitSketch& s)
{
    const int t = s.s().SecTier[SketchAt(s.i)];
    if (t == 2) return;
    s.SetRow(TierOffset(s, t));
    const auto slot = [&](int n) { return s.s().EndCode[SketchAt(n)][SketchAt(t)]; };
    if (slot(4) == 0 && slot(5) == 0 && slot(6) == 0 && slot(7) == 0) return;
    const int code = s.Code(s.i);
    const int fan = CircuitFan(s, s.i);
    // Without a fan in the circuit the section counts as right of it.
    int k = fan != 0 && s.x1 <= s.s().SecX1[SketchAt(fan)] ? 1 : 2;
    if (code == 2 || code == 14) {
        const int stream = s.s().SecStream[SketchAt(s.i)];
        // For codes 2 and 14 at a tier end the stream overrides the fan side. A section that is
        // both first and last with stream 0 ends with k = 2.
        if (s.s().TierFirst[SketchAt(t)] == s.i && stream == 1) k = 1;
        if (s.s().TierLast[SketchAt(t)] == s.i && stream == 0) k = 2;
    }
    // Slots 4 and 6 count on either side, slot 5 only on side 1 and slot 7 only on side 2.
    if (!(slot(4) != 0 || slot(6) != 0 || (k == 1 && slot(5) != 0) || (k == 2 && slot(7) != 0))) return;
    if (!HasConnection(s, code)) return;
    DrawTopConnection(s, k, ConnectionDistance(s, code, Leftward(s, s.i)));
}

void DrawTierArrows(UnitSketch& s, int t, float yc)
{
    using enum EndArrow;
    const int rec = s.RecoveryCode();
    const bool sectional = s.view == UnitView::Sectional;
    const auto draw = [&](EndArrow lower1, EndArrow lower2, EndArrow upper1, EndArrow upper2) {
        DrawEndArrow(s, t == 0 ? lower1 : upper1, t, yc);
        DrawEndArrow(s, t == 0 ? lower2 : upper2, t, yc);
    };
    // These recovery codes draw fixed pairs: the lower pair on tier 0 and the upper pair on any
    // other tier.
    if (rec == 43 || (sectional && rec == 56)) return draw(InletLeft, OutletRight, OutletRight, InletLeft);
    if (rec == 42 || (s.view != UnitView::CompactBottom && rec == 55)) return draw(OutletLeft, OutletRight, InletRight, InletLeft);
    if (rec == 44 || rec == 45) return draw(InletLeft, OutletRight, InletRight, OutletLeft);
    if (s.view == UnitView::CompactBottom && rec == 54) return draw(OutletRight, OutletLeft, InletRight, InletLeft);

    const int first = s.s().TierFirst[SketchAt(t)], last = s.s().TierLast[SketchAt(t)];
    // Otherwise the direction follows the stream of the tier's last section. With stream 1,
    // recovery 46 draws nothing, and the left outlet is left out when the first section is code 2
    // or 14.
    if (s.s().SecStream[SketchAt(last)] == 1) {
        if (rec == 46) return;
        if (!OneOf(s.Code(first), {2, 14})) DrawEndArrow(s, OutletLeft, t, yc);
        DrawEndArrow(s, InletRight, t, yc);
        return;
    }
    if (!OneOf(s.Code(first), {6, 25}) && rec != 46) DrawEndArrow(s, InletLeft, t, yc);
    // Recovery 46 skips the left inlet above, but it is drawn again on tier 0.
    if (rec == 46 && t == 0) DrawEndArrow(s, InletLeft, t, yc);
    // The right outlet is left out when the last section is code 2, 14 or 25, and on tier 1 when
    // PosResFan is set.
    if (!OneOf(s.Code(last), {2, 14, 25}) && !(s.s().PosResFan != 0 && t == 1)) DrawEndArrow(s, OutletRight, t, yc);
}

} // namespace qo
