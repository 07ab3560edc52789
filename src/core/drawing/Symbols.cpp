#include "drawing/Symbols.h"

#include <algorithm>
#include <initializer_list>

#include "drawing/CodeSets.h"
#include "drawing/EndReach.h"
#include "drawing/SectionalDrawing.h"

namespace qo {
namespace {

bool Compact(const UnitSketch& s) { return s.view != UnitView::Sectional; }

// A symbol's label at (x, y) on a box of the surface's back colour, which
// keeps the symbol's lines out of its letters where the symbol is smaller
// than the label; the labels after it are transparent again.
void PrintLabel(UnitSketch& s, const char* text, double x, double y)
{
    s.c.CurrentX = x;
    s.c.CurrentY = y;
    s.c.font.transparent = false;
    s.c.Print(text);
    s.c.font.transparent = true;
}

// The top of a label at (x, y), `width` wide in the surface's font, moved
// clear of the section's number where the number's box would cover it: the
// number is printed after the symbols on a box of its own, and where the
// section is low against the font (a small unit on a sheet, whose fonts
// keep their size as the drawing shrinks) the number reaches the middle.
// The label goes right under the number standing at the top, right above
// it standing at the foot.
double ClearOfTheNumber(UnitSketch& s, double x, double width, double y)
{
    const NumberMark number = NumberMarkOf(s);
    const double height = s.c.TextHeight();
    const bool covered = x < number.right && x + width > number.left && y < number.bottom && y + height > number.top;
    if (!covered) return y;
    return (number.top + number.bottom) / 2 < s.yc ? number.bottom : number.top - height;
}

// The filter class printed beside the zigzag, by section code.
const char* FilterClass(const UnitSketch& s)
{
    const int code = s.Code(s.i);
    if (OneOf(code, {7, 28, 34, 35}) || (Compact(s) && code == 50)) return "EU-5";
    if (code == 23 || (Compact(s) && code == 51)) return "EU-7";
    if (code == 58) return "EU-8";
    if (code == 59) return "EU-9";
    return nullptr;
}

// Recovery codes that keep the exhaust stream running rightward.
bool RecoveryKeepsRightward(const UnitSketch& s)
{
    const int rec = s.RecoveryCode();
    return rec == 43 || (s.view == UnitView::Sectional && rec == 56);
}

} // namespace

bool Leftward(const UnitSketch& s, int pos)
{
    if (s.s().SecStream[SketchAt(pos)] == 0 || RecoveryKeepsRightward(s)) return false;
    return !(s.view == UnitView::CompactSide && OneOf(s.Code(pos), {1, 2}) && s.RecoveryCode() == 56);
}

void DrawFilterSymbol(UnitSketch& s, float a, float b)
{
    const float xf = s.x1 + a;
    if (!s.tiles) {
        s.Pen(1);
        s.c.CurrentX = xf;
        s.c.CurrentY = s.y0;
        for (int j = 0; j < 6; ++j) s.LineOn(j % 2 == 0 ? b : -b, s.H / 6, kBlack);
        s.BoxBy(xf + b + 10, s.y0 + 70, -b - 10, s.H - 160);
    }
    const char* cls = FilterClass(s);
    // The tile style's pictogram stands for the class filter and covers the
    // class text; the text is left out there, so that no part of it shows
    // beside the tile where a printer's font is wider than the screen's.
    if (cls && !s.tiles) {
        // The zigzag fills the section's height: the class stands over its
        // middle on a box of its own, kept within the section so that it
        // covers no symbol of its neighbour.
        const double width = s.c.TextWidth(cls);
        const double x = std::max(std::min(xf + (b - width) / 2, s.x1 + s.L - width), static_cast<double>(s.x1 + s.inset));
        PrintLabel(s, cls, x, ClearOfTheNumber(s, x, width, s.yc - s.c.TextHeight() / 2));
    }
    if (!s.tiles) return;
    if (!OneOf(s.Code(s.i), {1, 2, 5, 6, 26, 27, 28, 32, 33, 34, 35})) a = s.L / 5;
    s.Tile(cls ? 5 : 4, s.x1 + a + s.inset, s.TY);
}

void DrawCoilSymbol(UnitSketch& s, float a, float b, int k)
{
    const float xa = s.x1 + a - s.L / 7;
    const float w = s.L / b;
    const float cx = xa + w / 2;
    // The circle keeps inside the casing's panels, however short the section.
    const float wall = std::min(cx - s.x1, s.x1 + s.L - cx);
    const float R = std::max(0.0f, std::min({Compact(s) ? 100.0f : 160.0f, wall - kCasingPanel, s.H / 2 - kCasingPanel}));
    const float arm = std::min(70.0f, R); // the sign inside the circle
    s.Pen(1);
    if (!s.tiles) {
        s.BoxBy(xa, s.y0 + 70, w, s.H - 160);
        s.c.Circle(cx, s.yc, R, kBlack);
        s.Pen(5);
    }
    if (k == 1) {
        const float tileX = s.view == UnitView::CompactBottom ? s.x1 + a - s.L / 30 : xa;
        const bool dx = OneOf(s.Code(s.i), {9, 11, 33, 35});
        if (s.tiles) {
            s.Tile(8, tileX, s.TY);
            if (dx) s.Tile(9, tileX, s.TY);
            return;
        }
        s.LineBy(cx - arm, s.yc, 2 * arm, 0, kBlue);
        // Under the circle, above the coil's foot, on a box of its own where
        // the coil is narrower than the text.
        const double bottom = s.y0 + s.H - 90 - s.c.TextHeight();
        const double top = std::max(static_cast<double>(s.yc + R), std::min(static_cast<double>(s.yc + s.H / 3), bottom));
        if (dx) PrintLabel(s, "DX", cx - s.c.TextWidth("DX") / 2, top);
        return;
    }
    if (s.tiles) {
        s.Tile(6, s.x1 + a - s.L / (Compact(s) ? 7 : 9), s.TY);
        return;
    }
    s.LineBy(cx - arm, s.yc, 2 * arm, 0, kRed);
    s.LineBy(cx, s.yc - arm, 0, 2 * arm, kRed);
}

void DrawFanSymbol(UnitSketch& s, float a, float b)
{
    const float cx = s.x1 + s.L / 2 + b;
    // The wheel and its sign keep inside the casing's panels, however short
    // the section's height against its length; the pictogram keeps its place.
    const float span = s.L / a;
    const float R = std::min(span, std::max(0.0f, s.H / 2 - kCasingPanel));
    const int code = s.Code(s.i);
    const bool rec43 = RecoveryKeepsRightward(s);
    const float tileX = cx - (Compact(s) ? span : span / 1.5f);
    if (!s.tiles) s.c.Circle(cx, s.yc, R, kBlack);
    const bool chevron = OneOf(code, {1, 13, 29, 31}) || (Compact(s) && code == 57);
    if (chevron) {
        const bool left = s.s().SecStream[SketchAt(s.i)] == 1 && !rec43;
        if (s.tiles) {
            s.Tile(left ? 2 : 1, tileX, s.TY);
            return;
        }
        const float near = s.H / 18, far = s.H / 7;
        const float from = left ? near : far, to = left ? far : near;
        s.c.Line(cx - s.L / 5.5f, s.yc - from, cx + R, s.yc - to, kBlack);
        s.c.Line(cx - s.L / 5.5f, s.yc + from, cx + R, s.yc + to, kBlack);
        return;
    }
    s.Hatch(true);
    s.Pen(1);
    const float w = s.view == UnitView::CompactSide ? 50 : 75;
    // The bottom view alone lets code 56 keep the panel at the start.
    const int rec = s.RecoveryCode();
    const bool panelRightward = rec == 43 || (s.view != UnitView::CompactBottom && rec == 56);
    const bool atStart = s.s().SecStream[SketchAt(s.i)] != 0 && !panelRightward;
    const float px = atStart ? s.x1 : s.x1 + s.L - w;
    if (s.tiles && s.view != UnitView::CompactBottom) s.BoxBy(px, s.y0, w, s.H, kGrey, BoxKind::Filled);
    else s.BoxBy(px, s.y0, w, s.H, s.outline);
    s.Hatch(false);
    if (s.tiles && s.view != UnitView::CompactBottom) {
        s.Tile(18, tileX, s.TY);
        return;
    }
    s.c.Line(cx + s.L / 16, s.yc - R / 1.1f, cx + s.L / 7, s.yc + R / 1.5f, kBlack);
    s.c.Line(cx - s.L / 20, s.yc - R / 1.1f, cx - s.L / 7, s.yc + R / 1.5f, kBlack);
}

void DrawSilencerBars(UnitSketch& s, float a, float b)
{
    if (s.tiles) {
        s.Tile(11, s.x1 + a, s.TY);
        return;
    }
    s.Hatch(true);
    for (int k = 1; k <= 5; ++k) {
        if (Compact(s)) {
            s.BoxBy(s.x1 + a, s.y0 + k * s.H / 9 + 30, b, s.H / 5);
        } else {
            const float yk = s.y0 + k * s.H / 6;
            s.c.Box(s.x1 + a, yk + 50, s.x1 + s.L + b, yk - 70, kBlack, BoxKind::Outline);
        }
    }
    s.Hatch(false);
}

void DrawMixingTile(UnitSketch& s, float a)
{
    if (s.tiles) s.Tile(15, s.x1 + s.L / 4 + a, s.TY);
}

void DrawEmptyTile(UnitSketch& s, float a)
{
    if (s.tiles) s.Tile(16, s.x1 + s.L / 4 + a, s.TY);
}

void DrawFlowArrowUp(UnitSketch& s, float a)
{
    const float x = s.x2 - a;
    s.c.Line(x, s.y0 - 210, x, s.y0 - 430, kBlack);
    s.c.Line(x - 50, s.y0 - 340, x, s.y0 - 430, kBlack);
    s.c.Line(x + 50, s.y0 - 340, x, s.y0 - 430, kBlack);
}

void DrawFlowArrowDown(UnitSketch& s)
{
    const float x = s.x1 + s.L / 2;
    s.c.Line(x, s.y0 - 210, x, s.y0 - 430, kBlack);
    s.c.Line(x, s.y0 - 210, x - 50, s.y0 - 340, kBlack);
    s.c.Line(x, s.y0 - 210, x + 50, s.y0 - 340, kBlack);
}

void DrawDamperBlades(UnitSketch& s, float a, float h)
{
    s.Hatch(false);
    s.Pen(2);
    s.BoxBy(a + s.inset, s.y0 + 100, 140, h);
    s.Pen(1);
    for (int k = 1; k <= 4; ++k) {
        const float yk = s.y0 + 100 + k * h / 5;
        s.c.Circle(a + 70, yk, 30, kBlack);
        if (Compact(s)) s.c.Line(a + 50, yk + 20, a + 110, yk - 20, kBlack);
        else s.c.Line(a, yk + 50, a + 110, yk, kBlack);
    }
}

void DrawTopConnection(UnitSketch& s, int k, float a)
{
    const SectionList& sec = s.s();
    const auto tier = static_cast<std::size_t>(sec.SecTier[SketchAt(s.i)]);
    const auto code = [&](int slot) { return sec.EndCode[static_cast<std::size_t>(slot)][tier]; };
    const auto length = [&](int slot) { return static_cast<float>(sec.EndL[static_cast<std::size_t>(slot)][tier]); };
    const auto across = [&](int slot) {
        const auto& table = s.view == UnitView::CompactBottom ? sec.EndW : sec.EndH;
        return static_cast<float>(table[static_cast<std::size_t>(slot)][tier]);
    };
    const float xs = s.x1 + a;
    s.Hatch(true);
    s.Pen(2);
    s.marks.TopConnMark = 2;
    if (!Compact(s)) {
        const int insertSlot = k == 1 ? 4 : 6, damperSlot = k == 1 ? 5 : 7;
        const float Lc = length(damperSlot), Hc = across(damperSlot);
        const bool damper = code(damperSlot) == 40;
        s.BoxBy(s.x1, s.y0, s.L, -25);
        if (code(insertSlot) == 17 || code(damperSlot) == 17) s.BoxBy(xs, damper ? s.y0 - Lc : s.y0, Hc, -Lc);
        if (!damper) return;
        s.Hatch(false);
        s.BoxBy(xs, s.y0, Hc, -Lc);
        s.Pen(1);
        for (float div : {3.5f, 1.8f, 1.25f}) {
            const float xj = xs + Hc / div;
            s.c.Circle(xj, s.y0 - 70, 30, kBlack);
            s.c.Line(xj + 30, s.y0 - 120, xj - 30, s.y0 + 21, kBlack);
        }
        return;
    }
    const int insertSlot = k == 1 ? 4 : 7, damperSlot = k == 1 ? 5 : 6;
    const float Li = length(insertSlot), Hi = across(insertSlot);
    const float Ld = length(damperSlot), Hd = across(damperSlot);
    const bool damper = code(damperSlot) == 20;
    if (code(insertSlot) == 19 || damper) {
        const float base = damper ? s.y0 - Li : s.y0;
        s.BoxBy(xs + 20, base, Hi - 40, -Li);
        s.LineBy(xs, base - Li, Hi, 0);
    }
    if (!damper) return;
    s.Hatch(false);
    s.BoxBy(xs, s.y0, Hd, -Ld);
    s.Pen(1);
    for (int j = 1; j <= 4; ++j) {
        const float xj = xs + j * Hd / 5;
        s.c.Circle(xj, s.y0 - 70, 30, kBlack);
        s.LineBy(xj + 30, s.y0 - 100, -50, 50);
    }
}

void DrawRotorLines(UnitSketch& s)
{
    const float L = s.L, H = s.H, x = s.x1 + 100, y0 = s.y0;
    s.c.Box(x, y0 + H - 100, x + L - 200, y0 + 80, s.outline, BoxKind::Outline);
    const struct { float start, step; int count; } bands[] = {{y0 + 100, H / 80, 10}, {y0 + H / 6, H / 30, 20}, {y0 + H / 1.2f, H / 80, 10}};
    for (const auto& band : bands)
        for (int k = 1; k <= band.count; ++k) s.LineBy(x, band.start + k * band.step, L - 200, 0, s.outline);
}

void DrawPartitionDampers(UnitSketch& s, float mid)
{
    const float W = s.L / 1.1f, left = s.x1 + (s.L - W) / 2;
    s.BoxBy(left, mid, W, -100);
    s.Pen(1);
    for (float div : {3.5f, 1.8f, 1.25f}) {
        const float cx = left + W / div;
        s.c.Circle(cx, mid - 70, 30, kBlack);
        s.c.Line(cx + 30, mid - 120, cx - 30, mid + 21, kBlack);
    }
}

void DrawElectricHeater(UnitSketch& s)
{
    const float L = s.L, H = s.H;
    s.BoxBy(s.x1 + 70, s.y0 + 70, L - 140, H - 140);
    s.c.CurrentX = s.x1 + L / 2;
    s.c.CurrentY = s.y0 + 90;
    s.LineOn(0, 0.45f * H, kRed);
    s.LineOn(L / 7, -H / 4, kRed);
    s.LineOn(0, H / 2, kRed);
    s.LineOn(70, -70, kRed);
    s.LineBy(s.x1 + L / 2 + L / 7, s.y0 + 90 + 0.7f * H, -70, -70, kRed);
}

namespace {

// One end arrow: where it stands, when its end section suppresses it, and
// the recovery codes that make it red on the upper or lower tier.
struct EndArrowRule {
    bool right;          // at the right end of the tier
    float shaftFrom, shaftTo, tip, barb; // x offsets from the tier end
    bool barbsFromTip;   // barbs drawn from the tip outwards
};

// Room between an end arrow and the end elements it passes, mm.
constexpr float kArrowGap = 50;

// An inlet arrow's tip keeps 100 mm to the casing it points at on either
// side (at the right the shaft would otherwise run into the casing).
constexpr EndArrowRule kArrows[] = {
    {true, 100, 400, 100, 250, true},    // inlet at the right, pointing left
    {true, 50, 350, 350, 200, false},    // outlet at the right, pointing right
    {false, -100, -400, -100, -250, true}, // inlet at the left, pointing right
    {false, -50, -350, -300, -150, true},  // outlet at the left, pointing left
};

bool Suppressed(const UnitSketch& s, EndArrow arrow, int pos)
{
    const int code = s.Code(pos);
    const bool exhaust = s.s().SecStream[SketchAt(pos)] == 1;
    switch (arrow) {
    case EndArrow::InletRight: return OneOf(code, {25, 6}) || (OneOf(code, {2, 14, 30}) && !exhaust);
    case EndArrow::OutletRight:
    case EndArrow::OutletLeft: return OneOf(code, {25, 6, 2, 14, 30});
    case EndArrow::InletLeft: return OneOf(code, {25, 6}) || (OneOf(code, {2, 14, 30}) && exhaust && s.RecoveryCode() != 43);
    }
    return false;
}

bool RedByRecovery(const UnitSketch& s, EndArrow arrow, int t)
{
    const int rec = s.RecoveryCode();
    const bool sectional = s.view == UnitView::Sectional;
    switch (arrow) {
    case EndArrow::InletRight:
        return t == 1 && (OneOf(rec, {42, 44, 45}) || (sectional && rec == 55) || (s.view == UnitView::CompactBottom && rec == 54));
    case EndArrow::OutletRight: return t == 1 && (OneOf(rec, {43, 45}) || (sectional && rec == 56));
    case EndArrow::InletLeft: return t == 0 && (rec == 43 || (sectional && rec == 56));
    case EndArrow::OutletLeft: return (t == 0 && (rec == 42 || (sectional && rec == 56))) || (t == 1 && OneOf(rec, {44, 45}));
    }
    return false;
}

} // namespace

void DrawEndArrow(UnitSketch& s, EndArrow arrow, int t, float yc)
{
    const EndArrowRule& r = kArrows[static_cast<int>(arrow)];
    const int pos = r.right ? s.s().TierLast[static_cast<std::size_t>(t)] : s.s().TierFirst[static_cast<std::size_t>(t)];
    if (pos == 0 || Suppressed(s, arrow, pos)) return;
    // Beyond the end elements of the tier, with a gap, so that the arrow
    // stands clear of them.
    const EndReach reach = TierEndReach(s.m, s.view, t);
    const float beyond = r.right ? reach.right : reach.left;
    const float clear = beyond > 0 ? beyond + kArrowGap : 0;
    const float end = r.right ? s.s().SecX2[SketchAt(pos)] + clear : s.s().SecX1[SketchAt(pos)] - clear;
    const bool supply = s.s().SecStream[SketchAt(pos)] == 0;
    const Colour colour = supply && !RedByRecovery(s, arrow, t) ? kBlue : kRed;
    s.c.Line(end + r.shaftFrom, yc, end + r.shaftTo, yc, colour);
    for (float side : {-70.0f, 70.0f}) {
        if (r.barbsFromTip) s.c.Line(end + r.tip, yc, end + r.barb, yc + side, colour);
        else s.c.Line(end + r.barb, yc + side, end + r.tip, yc, colour);
    }
}

} // namespace qo
