/*
 * Draws an insulated compact unit in its side or bottom view. DrawCompactUnit walks the sections
 * in order, placing each at its tier offset and drawing its casing, symbol, number, feet, arrow
 * and top connection. Then, for each tier that has sections, it sets y0 and draws the end inserts
 * and dampers, the end arrows and, for an outdoor unit in the side view, the roof. The reference
 * fan's section sets the symbol height T and the line of the end arrows.
 */
#include "drawing/CompactDrawing.h"

#include "drawing/AirPaths.h"
#include "drawing/CompactSymbols.h"
#include "drawing/SectionalDrawing.h"
#include "drawing/Symbols.h"
#include "numbers/Numbers.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {

// List index 0 means the unit stands on the floor, so feet are drawn under every section not on
// tier 1.
bool FloorStanding(const Model& m) { return m.view.main.Combo5.ListIndex == 0; }

void DrawFeet(UnitSketch& s)
{
    s.Pen(2);
    // Two 25 by 50 feet below the casing; the right one is drawn leftward from x2.
    s.BoxBy(s.x1 + s.inset, s.y0 + s.H, 25, 50);
    s.BoxBy(s.x2, s.y0 + s.H, -25, 50);
}

// The roof over tier t of an outdoor unit; over the lower tier of a two-tier
// unit it covers only the part beyond the upper tier and rises to its wall.
void DrawRoof(UnitSketch& s, int t)
{
    const bool underUpperTier = s.s().TwoTier == 1 && t == 0;
    const RoofLine roof = RoofOver(s.m, t);
    const float yr = s.y0 - 50;
    s.Pen(2);
    s.c.Line(roof.xa, yr, roof.xb, yr, kBlack);
    // Under the upper tier the left end goes -50 in y instead of +50; the right end always goes
    // +50.
    s.LineBy(roof.xa, yr, -50, underUpperTier ? -50 : 50);
    s.LineBy(roof.xb, yr, 50, 50);
}

void DrawTitle(UnitSketch& s)
{
    // At the left edge of the visible area.
    s.c.CurrentX = s.c.ScaleLeft();
    s.c.CurrentY = 0;
    s.c.font.size = 18;
    s.c.Print("Вид снизу");
    s.c.EndLine();
    // The font goes back to size 7 for the rest of the drawing.
    s.c.font.size = 7;
}

} // namespace

void DrawCompactTierEnds(UnitSketch& s, int t)
{
    const SectionList& sec = s.s();
    const auto tier = SketchAt(t);
    const int first = sec.TierFirst[tier], last = sec.TierLast[tier];
    const float xl = sec.SecX1[SketchAt(first)], xr = sec.SecX2[SketchAt(last)];
    const auto code = [&](int slot) { return sec.EndCode[SketchAt(slot)][tier]; };
    const auto length = [&](int slot) { return static_cast<float>(sec.EndL[SketchAt(slot)][tier]); };
    const auto across = [&](int slot) { return static_cast<float>((BottomView(s) ? sec.EndW : sec.EndH)[SketchAt(slot)][tier]); };
    // An insert with its flanges; dir -1 at the left end, +1 at the right.
    const auto insert = [&](int slot, float start, float dir) {
        const float li = length(slot), wi = across(slot), y = s.y0;
        s.Pen(2);
        s.Hatch(true);
        // A left insert starts 10 from the tier end and a right one 20; its box is 40 shorter and
        // 40 narrower than the insert.
        s.BoxBy(start + dir * (dir < 0 ? 10 : 20), y + 120, dir * (li - 40), wi - 40);
        s.LineBy(start + dir * li, y + 100, 0, wi);
        s.LineBy(start, y + 120, dir * li, 0);
        s.LineBy(start, y + 80 + wi, dir * li, 0);
        s.Hatch(false);
    };
    if (code(0) == 19) {
        // A damper (code 20) in slot 1 lies between the tier and the insert, so the insert starts
        // beyond the damper's length.
        insert(0, xl - (code(1) == 20 ? length(1) : 0), -1);
        s.marks.EndLeftOn[tier] = 1;
    }
    if (code(3) == 19) {
        insert(3, xr + (code(2) == 20 ? length(2) : 0), 1);
        s.marks.EndRightOn[tier] = 1;
    }
    // Only the side view builds dampers in; a built-in damper is drawn 5 inside the section and
    // sets no end mark.
    const auto builtIn = [&](int pos) { return !BottomView(s) && (s.Code(pos) >= 63 && s.Code(pos) <= 65); };
    if (code(1) == 20) {
        if (builtIn(first)) {
            DrawDamperBlades(s, xl + 5, across(1));
        } else {
            DrawDamperBlades(s, xl - length(1), across(1));
            s.marks.EndLeftOn[tier] = 1;
        }
    }
    if (code(2) == 20) {
        if (builtIn(last)) {
            DrawDamperBlades(s, sec.SecX1[SketchAt(last)] + 5, across(2));
        } else {
            DrawDamperBlades(s, xr, across(2));
            s.marks.EndRightOn[tier] = 1;
        }
    }
}

bool DrawCompactUnit(UnitSketch& s)
{
    const SectionList& sec = s.s();
    const int fan = ReferenceFan(s.m);
    const bool bottom = BottomView(s);
    if (bottom) DrawTitle(s);
    const auto fanPos = SketchAt(fan);
    // T is the fan section's height divided by 2 in the bottom view or 3 in the side view, rounded
    // half to even; a height of 900 gives 300 in the side view.
    s.T = static_cast<float>(RoundHalfEven(sec.SecH[fanPos] / (bottom ? 2 : 3)));
    for (int i = 1; i <= sec.NSec; ++i) {
        const int tier = sec.SecTier[SketchAt(i)];
        s.Take(i, TierOffset(s, tier));
        s.TY = static_cast<float>(RoundHalfEven(s.T + s.baseY + s.d + (bottom ? 100 : 0)));
        DrawCasing(s);
        DrawCompactSymbol(s);
        DrawNumber(s);
        if (FloorStanding(s.m) && tier != 1) DrawFeet(s);
        DrawSectionArrow(s);
        DrawSectionTopConnection(s);
    }
    // With no reference fan every section is still drawn, but the tier ends and arrows are
    // skipped.
    if (fan == 0) return false;
    const float across = bottom ? sec.SecW[fanPos] : sec.SecH[fanPos];
    for (int t = 0; t <= sec.TwoTier; ++t) {
        if (sec.TierFirst[SketchAt(t)] == 0) continue; // a tier without sections
        const float offset = TierOffset(s, t);
        s.y0 = s.baseY + offset;
        DrawCompactTierEnds(s, t);
        s.Pen(3);
        // The end arrows run along the middle of the fan section's height (bottom view: its
        // width), measured from the tier's offset row.
        DrawTierArrows(s, t, s.baseY + across / 2 + offset);
        if (!bottom && s.m.view.add.Check3 == 1) DrawRoof(s, t);
    }
    return true;
}

} // namespace qo
