#include "drawing/SectionalDrawing.h"

#include <algorithm>
#include <string>

#include "drawing/AirPaths.h"
#include "drawing/SectionalEnds.h"
#include "drawing/SectionalSymbols.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

constexpr float kTileSize = 367; // a third of 1100 mm

} // namespace

// Casing, and the top and bottom panels: solid grey in the tile style,
// hatched in the outline colour in the line style.
void DrawCasing(UnitSketch& s)
{
    const float left = s.x1 + s.inset, width = s.L - s.inset;
    s.Pen(2);
    s.Hatch(false);
    s.BoxBy(left, s.y0, width, s.H, s.outline);
    s.Pen(1);
    s.Hatch(true);
    for (const auto& [y, h] : {std::pair{s.y0 + s.H, -kCasingPanel}, std::pair{s.y0, kCasingPanel}}) {
        if (s.tiles) s.BoxBy(left, y, width, h, kGrey, BoxKind::Filled);
        else s.BoxBy(left, y, width, h, s.outline);
    }
    s.Hatch(false);
}

namespace {

// The number of section `pos` at the top of its casing: the number's box
// is wider than its casing where a short section is drawn at a sheet's or a
// small screen's scale: the number drops its blanks and is set smaller, as
// far as it stays readable, so that its box stays within its own section, a
// character apart from its neighbour's number.
NumberMark TopMark(UnitSketch& s, int pos)
{
    constexpr double kSize = 10, kSmallestSize = 5, kStep = 0.5;
    const SectionList& sec = s.s();
    const float x1 = sec.SecX1[SketchAt(pos)], L = sec.SecL[SketchAt(pos)];
    const Font kept = s.c.font;
    s.c.font.size = kSize;
    s.c.font.bold = true;
    // Within the casing, and a digit's width short of where the next
    // section's number starts.
    const double room = std::min<double>(L - s.inset, L - s.c.TextWidth("0"));
    std::string number = PrintNum(static_cast<float>(pos));
    if (s.c.TextWidth(number) > room) number = std::to_string(pos);
    while (s.c.TextWidth(number) > room && s.c.font.size - kStep >= kSmallestSize) {
        s.c.font.size -= kStep;
        if (ReadableSize(s.c)) continue;
        s.c.font.size += kStep;
        break;
    }
    const double left = x1 + s.inset;
    const double top = s.view == UnitView::CompactBottom ? s.d + s.H - 300 : s.Row(pos).top + s.inset;
    const NumberMark mark{number, s.c.font.size, left, top, left + s.c.TextWidth(number), top + s.c.TextHeight()};
    s.c.font = kept;
    return mark;
}

// The section that ends where section `pos` starts, on its row; 0 for none.
int LeftNeighbour(const UnitSketch& s, int pos)
{
    const SectionList& sec = s.s();
    for (int j = 1; j <= sec.NSec; ++j)
        if (j != pos && sec.SecX2[SketchAt(j)] == sec.SecX1[SketchAt(pos)] && s.Row(j).top == s.Row(pos).top) return j;
    return 0;
}

// Whether the number of section `pos` stands at the foot of its casing:
// where the number at the top of the section before it reaches into its own
// place (neither is readable set any smaller), the numbers take turns at
// the top and at the foot.
bool AtTheFoot(UnitSketch& s, int pos, int depth = 0)
{
    const int before = LeftNeighbour(s, pos);
    if (before == 0 || depth > s.s().NSec || AtTheFoot(s, before, depth + 1)) return false;
    const NumberMark mark = TopMark(s, before);
    const Font kept = s.c.font;
    s.c.font.size = mark.size;
    s.c.font.bold = true;
    const double apart = s.c.TextWidth("0");
    s.c.font = kept;
    return mark.right + apart > s.s().SecX1[SketchAt(pos)] + s.inset;
}

} // namespace

NumberMark NumberMarkOf(UnitSketch& s)
{
    NumberMark mark = TopMark(s, s.i);
    if (s.view == UnitView::CompactBottom || !AtTheFoot(s, s.i)) return mark;
    const double h = mark.bottom - mark.top;
    mark.top = std::max(mark.top, s.Row(s.i).bottom - s.inset - h);
    mark.bottom = mark.top + h;
    return mark;
}

// The position number in the colour of its stream (green: both tiers), on
// an opaque box that keeps it readable over the symbols; the texts after it
// are transparent again, so that the dimensions' boxes cut no line of the
// drawing.
void DrawNumber(UnitSketch& s)
{
    const auto i = static_cast<std::size_t>(s.i);
    const NumberMark mark = NumberMarkOf(s);
    s.c.font.size = mark.size;
    s.c.font.bold = true;
    s.c.CurrentX = mark.left;
    s.c.CurrentY = mark.top;
    s.c.ForeColor = s.s().SecTier[i] == 2 ? kGreen : s.s().SecStream[i] == 1 ? kRed : kBlue;
    s.c.font.transparent = false;
    s.c.Print(mark.text);
    s.c.font.transparent = true;
    s.c.ForeColor = kBlack;
    s.c.font.size = 6.75;
    s.c.font.bold = false;
}

BaseFrame BaseFrameOf(const UnitSketch& s, int pos)
{
    const int code = s.Code(pos);
    const bool humidifier = s.s().PosHum != 0;
    const bool small = s.m.unit.SizeNo <= 12;
    if (code == 42 || code == 43 || code == 44 || code == 55 || code == 56) return {humidifier ? 450.0f : 170.0f, false};
    if (code == 62 || (humidifier && !small)) return {400, false};
    return {120, humidifier};
}

namespace {

// Base frame under a section of the lower tier or of both tiers; small units
// with a humidifier stand on feet instead of a high frame.
void DrawBaseFrame(UnitSketch& s)
{
    const auto [height, feet] = BaseFrameOf(s, s.i);
    const float left = s.x1 + s.inset, bottom = s.y0 + s.H;
    s.Pen(2);
    s.Hatch(false);
    s.BoxBy(left, bottom, s.L - s.inset, height);
    if (!feet) return;
    const float yb = bottom + height;
    s.BoxBy(left, yb, 100, BaseFrame::kFeetHeight);
    s.BoxBy(s.x2 + 5, yb, -100, BaseFrame::kFeetHeight);
    s.c.Line(s.x2 - 195, yb, s.x2 - 95, yb + 200, kBlack);
    s.c.Line(s.x1 + 255, yb, s.x1 + 155, yb + 200, kBlack);
}

} // namespace

void DrawSectionalUnit(UnitSketch& s)
{
    const SectionList& sec = s.s();
    const int fan = ReferenceFan(s.m);
    const float fanHeight = sec.SecH[SketchAt(fan)];
    s.T = kTileSize;
    for (int i = 1; i <= sec.NSec; ++i) {
        const int tier = sec.SecTier[SketchAt(i)];
        s.Take(i, TierOffset(s, tier));
        s.TY = static_cast<float>(RoundHalfEven(s.baseY + s.d + fanHeight / 3));
        DrawCasing(s);
        DrawSectionalSymbol(s);
        DrawNumber(s);
        if (tier != 1) DrawBaseFrame(s);
        DrawSectionArrow(s);
        DrawSectionTopConnection(s);
    }
    for (int t = 0; t <= sec.TwoTier; ++t) {
        if (sec.TierFirst[static_cast<std::size_t>(t)] == 0) continue; // a tier without sections
        const float offset = TierOffset(s, t);
        s.y0 = s.baseY + offset;
        DrawSectionalTierEnds(s, t);
        s.Pen(3);
        DrawTierArrows(s, t, s.baseY + fanHeight / 2 + offset);
    }
}

} // namespace qo
