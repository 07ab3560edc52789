#include "drawing/CompactSymbols.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/Symbols.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// Start of the fan section of the section's circuit; none when the circuit
// has no fan (the tests against it then count as held).
std::optional<float> CircuitFanStart(const UnitSketch& s)
{
    const int fan = s.s().FanPos[s.s().SecSide[SketchAt(s.i)]];
    if (fan == 0) return std::nullopt;
    return s.s().SecX1[SketchAt(fan)];
}

int EndCodeOfTier(const UnitSketch& s, int slot)
{
    const int tier = s.s().SecTier[SketchAt(s.i)];
    return tier <= 1 ? s.s().EndCode[SketchAt(slot)][SketchAt(tier)] : -1; // -1: a section of both tiers has no end slots
}

// The mixing box of a top connection shows an insert (dotted) and a damper
// (three boxes) when the side of the fan it stands on has them.
struct ConnectionLook {
    bool insert, damper;
};

ConnectionLook LookOfConnection(const UnitSketch& s)
{
    const auto fan = CircuitFanStart(s);
    const int tier = s.s().SecTier[SketchAt(s.i)];
    if (!fan || tier > 1) return {true, true};
    const bool right = *fan < s.x1, left = *fan > s.x1;
    return {(EndCodeOfTier(s, 7) == 19 && right) || (EndCodeOfTier(s, 4) == 19 && left),
            (EndCodeOfTier(s, 6) == 20 && right) || (EndCodeOfTier(s, 5) == 20 && left)};
}

// Code 53 in the side view: boxes on the section's layout rectangle.
void DrawNestedBoxes(UnitSketch& s)
{
    const SectionRow row = s.Row(s.i);
    const ConnectionLook look = LookOfConnection(s);
    const auto inner = [&](float side, float atTop, float atBottom) {
        s.c.Box(s.x1 + side, row.top + atTop, s.x2 - side, row.bottom - atBottom, kBlack, BoxKind::Outline);
    };
    s.c.pen.style = LineStyle::Dot;
    inner(100, 100, 100);
    if (look.insert) inner(140, 140, 130);
    s.c.pen.style = LineStyle::Solid;
    if (look.damper)
        for (float inset : {160.0f, 200.0f, 250.0f}) inner(160, inset, inset);
    DrawMixingTile(s, -s.L / 10);
}

// Code 18 in the bottom view: the same boxes on the section's row, each
// centred across the section's width.
void DrawMixingFromBelow(UnitSketch& s)
{
    const float L = s.L, W = s.H;
    const ConnectionLook look = LookOfConnection(s);
    s.c.pen.style = LineStyle::Dot;
    s.BoxBy(s.x1 + 100, s.y0 + 100, L - 200, W - 200);
    if (look.insert) s.BoxBy(s.x1 + 150, s.y0 + 150, L - 300, W - 300);
    s.c.pen.style = LineStyle::Solid;
    if (look.damper)
        for (float inset : {160.0f, 200.0f, 250.0f}) s.BoxBy(s.x1 + 160, s.y0 + inset, L - 320, W - 2 * inset);
    DrawMixingTile(s, 0);
}

// Plate exchanger of the compact units: a rhombus with its four stubs, the
// plate line, small circles and a fan motor sign.
void DrawCompactExchanger(UnitSketch& s)
{
    const bool bottom = BottomView(s);
    const float L = s.L, H = s.H, x1 = s.x1, x2 = s.x2, y0 = s.y0, yc = s.yc;
    const float gap = bottom ? 400 : 200; // from the rhombus's tips to the casing
    if (s.tiles) {
        if (bottom) s.Tile(10, x1 + L / 4, s.TY + 1.4f * s.s().SecH[SketchAt(s.i)]);
        else s.Tile(10, x1 + L / 3.5f, s.TY + H / 4);
        return;
    }
    s.c.CurrentX = x1 + 140;
    s.c.CurrentY = yc;
    for (const auto& [dx, dy] : {std::pair{L / 2 - 140, H / 2 - gap}, std::pair{L / 2 - 140, -H / 2 + gap},
                                std::pair{-L / 2 + 140, -H / 2 + gap}, std::pair{-L / 2 + 140, H / 2 - gap}})
        s.LineOn(dx, dy, s.outline);
    s.c.Line(x1, yc, x1 + 140, yc, s.outline);
    s.c.Line(x2, yc, x2 - 140, yc, s.outline);
    s.c.Line(x2 - L / 2, y0 + H - gap, x2 - L / 2, y0 + H, s.outline);
    s.c.Line(x2 - L / 2, y0 + gap, x2 - L / 2, y0, s.outline);
    s.LineBy(x1 + 170, yc + 50, L / 2 - 140, -H / 2 + gap, s.outline);
    if (bottom) {
        const int circles = static_cast<int>(RoundHalfEven(L / 250));
        for (int j = 1; j <= circles; ++j) s.c.Circle(x1 + 100.0f * j + 90, yc - 130.0f * j + 90, 30, kBlack);
    } else {
        for (int n = 1; n <= 3; ++n) s.c.Circle(x1 + n * L / 12 + 160, yc - n * H / 13, 21, kBlack);
    }
    const float motorY = y0 + H - (bottom ? 300 : 200);
    s.BoxBy(x1 + (bottom ? 10 : 0), y0 + H - 50, 210, -H / 3, s.outline);
    // The motor's sign stands in the middle of its circle, which is drawn
    // round the sign's box where the font stands larger than the circle at
    // the drawing's scale.
    s.c.font.size = 9;
    const double signWidth = s.c.TextWidth("~"), signHeight = s.c.TextHeight();
    s.c.Circle(x1 + 120, motorY, std::max(70.0, std::hypot(signWidth, signHeight) / 2), kBlack);
    s.c.CurrentX = x1 + 120 - signWidth / 2;
    s.c.CurrentY = motorY - signHeight / 2;
    s.c.Print("~");
}

// Silencer (code 41) a from x1 by its place in the tier and against the fan.
void DrawEndSilencer(UnitSketch& s)
{
    const int tier = s.s().SecTier[SketchAt(s.i)];
    float a = 0, b = s.L - 300;
    if (tier > 1) {
        a = 100;
    } else if (s.s().TierFirst[SketchAt(tier)] == s.i || s.s().TierLast[SketchAt(tier)] == s.i) {
        a = s.s().TierLast[SketchAt(tier)] == s.i ? 100 : 250;
    } else {
        const auto fan = CircuitFanStart(s);
        if (!fan || s.x1 >= *fan) a = 250;
        else if (BottomView(s)) a = 100;
        else {
            a = 200;
            b = s.L - 250;
        }
    }
    DrawSilencerBars(s, a, b);
}

// The filters: a divider line (codes 3, 7, 23, 52, 63: side view line style
// only; bottom view both styles) and the filter at the middle or, running
// leftward, at the start.
void DrawCompactFilter(UnitSketch& s, bool divider)
{
    if (divider && (BottomView(s) || !s.tiles)) s.LineBy(s.x1 + s.L / 2.1f, s.y0, 0, s.H);
    DrawFilterSymbol(s, Leftward(s, s.i) ? 0 : s.L / 2, s.L / 2.16f);
}

void DrawCompactFanFilterHeater(UnitSketch& s)
{
    const float L = s.L;
    const bool left = Leftward(s, s.i);
    if (s.Code(s.i) == 2) {
        s.Pen(1);
        s.Hatch(true);
        s.BoxBy(left ? s.x1 : s.x1 + L, s.y0, left ? 45 : -45, s.H, s.outline);
        s.Hatch(false);
    }
    DrawFilterSymbol(s, left ? L / 1.4f : L / 20, L / 4);
    DrawCoilSymbol(s, left ? L / 1.65f : L / 2.1f, left ? 5 : 5.2f, 0);
    s.Pen(1);
    DrawFanSymbol(s, 5, left ? -L / 4 : L / 3.7f);
}

} // namespace

void DrawCompactSymbol(UnitSketch& s)
{
    const float L = s.L;
    const bool bottom = BottomView(s);
    switch (s.Code(s.i)) {
    case 1: case 2:
        if (!bottom) DrawCompactFanFilterHeater(s);
        break;
    case 3: case 7: case 23: case 52: DrawCompactFilter(s, true); break;
    case section::kFilterEU3Damper:
        if (!bottom) DrawCompactFilter(s, true);
        break;
    case 49: case 50: case 51: DrawCompactFilter(s, false); break;
    case 4: DrawFilterSymbol(s, L / 2, L / 2.16f); break;
    case section::kBagFilterEU3Damper: if (!bottom) DrawFilterSymbol(s, L / 2, L / 2.16f); break;
    case 12: DrawCoilSymbol(s, L / 2.5f, 1.6f, 0); break;
    case 10: case 11: DrawCoilSymbol(s, L / 3.5f, 1.4f, 1); break;
    case 13: case 14: case 57: DrawFanSymbol(s, 5, 3); break;
    case 15: DrawSilencerBars(s, 100, L - 200); break;
    case 18:
        if (bottom) DrawMixingFromBelow(s);
        else DrawMixingTile(s, 0);
        break;
    case 24: case 60: DrawEmptyTile(s, 0); break;
    case 41: DrawEndSilencer(s); break;
    case 42: case 43: case 55: if (!bottom) DrawCompactExchanger(s); break;
    case 54: if (bottom) DrawCompactExchanger(s); break;
    case 44:
        if (bottom) break;
        if (s.tiles) s.Tile(12, s.x1 + 150, s.TY + s.H / 4);
        else DrawRotorLines(s);
        break;
    case 45:
        if (!bottom && s.tiles) s.Tile(15, s.x1 + L / 4, s.TY);
        else DrawPartitionDampers(s, s.yc);
        break;
    case 48:
        if (s.tiles) s.Tile(7, s.x1 + 100 + L / 10, s.TY);
        else DrawElectricHeater(s);
        break;
    case 53:
        if (bottom) DrawMixingTile(s, 0);
        else DrawNestedBoxes(s);
        break;
    default: break;
    }
}

} // namespace qo
