#include "drawing/Gabarit.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/AirPaths.h"
#include "drawing/EndReach.h"
#include "drawing/SectionalDrawing.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {


// Room between a dimension text and the drawing or the line it stands
// beside, mm.
constexpr float kTextGap = 50;
// Half the extent of a tick, across and along its line, mm.
constexpr float kTick = 50;

// The text of a number inside a longer text: no blank before it ("2100", "-5").
std::string Text(float v) { return SingleTextWith(v, '.'); }

double ChainLabelFont(UnitSketch& s, int i)
{
    constexpr double kSmallestSize = 4, kStep = 0.25;
    Canvas& c = s.c;
    const float length = s.s().SecL[SketchAt(i)];
    const std::string text = PrintNum(length);
    const double kept = c.font.size;
    const double room = length - c.TextWidth("0");
    while (c.TextWidth(text) > room && c.font.size - kStep >= kSmallestSize) {
        c.font.size -= kStep;
        if (ReadableSize(c)) continue;
        c.font.size += kStep;
        break;
    }
    const double size = c.font.size;
    c.font.size = kept;
    return size;
}

std::pair<double, double> ChainLabelExtent(UnitSketch& s, int i)
{
    const SectionList& sec = s.s();
    Canvas& c = s.c;
    const double kept = c.font.size;
    c.font.size = ChainLabelFont(s, i);
    const double width = c.TextWidth(PrintNum(sec.SecL[SketchAt(i)]));
    c.font.size = kept;
    const double middle = (sec.SecX1[SketchAt(i)] + sec.SecX2[SketchAt(i)]) / 2.0;
    return {middle - width / 2, middle + width / 2};
}

// The rows of the chain's length labels: each stands on the chain line
// unless it would come within a digit's width of a label already there (a
// label readable only wider than its section), then on the first row above
// where it stands apart; by position, index 0 unused.
std::vector<int> ChainLabelRows(UnitSketch& s)
{
    const SectionList& sec = s.s();
    std::vector<int> rows(SketchAt(sec.NSec) + 1, 0);
    std::vector<std::vector<std::pair<double, double>>> taken;
    const double apart = s.c.TextWidth("0");
    for (int i = 1; i <= sec.NSec; ++i) {
        if (sec.SecTier[SketchAt(i)] == 1) continue;
        const std::pair<double, double> label = ChainLabelExtent(s, i);
        std::size_t row = 0;
        const auto clear = [&](const std::pair<double, double>& other) {
            return label.second + apart <= other.first || other.second + apart <= label.first;
        };
        while (row < taken.size() && !std::all_of(taken[row].begin(), taken[row].end(), clear)) ++row;
        if (row == taken.size()) taken.emplace_back();
        taken[row].push_back(label);
        rows[SketchAt(i)] = static_cast<int>(row);
    }
    return rows;
}

struct Dimensioning {
    UnitSketch& s;
    Canvas& c;
    UnitSpan span;
    // The sides of the unit with its end elements: the dimensions beside the
    // unit stand beyond them.
    float leftX, rightX;
    float ytop, ybottom = 0;
    float yd, xoff;
    double th;

    // A short diagonal stroke through a dimension's end.
    void Tick(float x, float y) { c.Line(x - kTick, y + kTick, x + kTick, y - kTick, kBlack); }
    void Vertical(float x, float from, float to) { c.Line(x, from, x, to, kBlack); }
    // Prints a number centred over [left, right], standing on y (the top of
    // the ticks of its line), so that it crosses neither the ticks nor the
    // line.
    void LabelAbove(float left, float right, float y, float value)
    {
        const std::string text = PrintNum(value);
        c.CurrentX = (left + right - c.TextWidth(text)) / 2;
        c.CurrentY = y - th;
        PrintLine(text);
    }
    void PrintLine(const std::string& text)
    {
        c.Print(text);
        c.EndLine();
    }

    // The label row of each section's length label (0 nearest the chain line).
    std::vector<int> rows;

    // The font size of a section's length label: the drawing's, or smaller
    // where the label would leave less than a digit's width of its section
    // free (a short section at a sheet's scale), so that two such labels side
    // by side stand a character apart; never so small that it is not
    // readable on the surface.
    double ChainLabelSize(int i) const { return ChainLabelFont(s, i); }
    // The horizontal extent of a section's length label, centred over it.
    std::pair<double, double> ChainLabel(int i) const { return ChainLabelExtent(s, i); }
    // An extension line of the chain rises above its tick only where no
    // length label stands (a label wider than its section reaches past its
    // ends), so that it crosses no label.
    void ChainExtension(float x)
    {
        const SectionList& sec = s.s();
        bool under = false;
        for (int i = 1; i <= sec.NSec; ++i) {
            const auto [from, to] = ChainLabel(i);
            if (sec.SecTier[SketchAt(i)] != 1 && x > from - kTick && x < to + kTick) under = true;
        }
        Vertical(x, yd + 50, under ? yd - kTick : yd - 200);
    }

    void SectionChain()
    {
        const SectionList& sec = s.s();
        for (int i = 1; i <= sec.NSec; ++i) {
            const SectionRow row = s.Row(i);
            ybottom = std::max(ybottom, row.bottom);
            ytop = std::min(ytop, row.top);
            if (sec.SecTier[SketchAt(i)] == 1) continue;
            const float left = (i == 1 ? span.xmin : sec.SecX1[SketchAt(i)]) + xoff;
            const float right = sec.SecX2[SketchAt(i)] + xoff;
            // The first section's extension lines come before its line.
            if (i == 1) {
                for (float x : {left, right}) ChainExtension(x);
                c.Line(left, yd, right, yd, kBlack);
                for (float x : {left, right}) Tick(x, yd);
            } else {
                c.Line(left, yd, right, yd, kBlack);
                for (float x : {right, left}) ChainExtension(x);
                for (float x : {right, left}) Tick(x, yd);
            }
            const double kept = c.font.size;
            c.font.size = ChainLabelSize(i);
            LabelAbove(sec.SecX1[SketchAt(i)], sec.SecX2[SketchAt(i)],
                       static_cast<float>(yd - kTick - rows[SketchAt(i)] * th), sec.SecL[SketchAt(i)]);
            c.font.size = kept;
        }
    }

    void OverallLength()
    {
        if (s.s().NSec <= 1) return;
        const float left = span.xmin + xoff, right = span.xmax + xoff, y = yd + 200;
        c.Line(left, y, right, y, kBlack);
        for (float x : {left, right}) Vertical(x, yd + 250, yd);
        for (float x : {left, right}) Tick(x, y);
        // Above its line, between the chain's ticks and its own, where the
        // text has room there; else below its line and ticks.
        const std::string text = PrintNum(span.Length());
        const bool above = th <= (y - kTick) - (yd + kTick);
        c.CurrentX = (left + right - c.TextWidth(text)) / 2;
        c.CurrentY = above ? y - kTick - th : y + kTick;
        PrintLine(text);
    }

    // A vertical dimension right of the unit from y1 to y2, with its
    // extension lines and a tick at each end given.
    float HeightLineX() const { return rightX + kHeightLine; }
    void HeightAtRight(float y1, float y2)
    {
        const float x = HeightLineX();
        c.Line(rightX, y1, x + kTick, y1, kBlack);
        c.Line(rightX, y2, x + kTick, y2, kBlack);
        c.Line(x, y1, x, y2, kBlack);
    }
    void RightTick(float y) { c.Line(HeightLineX() - kTick, y - kTick, HeightLineX() + kTick, y + kTick, kBlack); }
    // Texts beside the vertical dimensions stand right of their line and ticks.
    double RightOfHeightLine() const { return HeightLineX() + kTick + kTextGap; }

    // The height and, under it, the width ("x1400(b)") right of the height
    // line, about its middle: two short lines keep the drawing narrow beside
    // the unit.
    void HeightText(const std::string& height, const std::string& width)
    {
        for (const std::string& text : {height, " x" + width + "(b)"}) {
            c.CurrentX = RightOfHeightLine();
            PrintLine(text);
        }
    }

    void OverallHeight()
    {
        HeightAtRight(ytop, ybottom);
        RightTick(ytop);
        RightTick(ybottom);
        const auto p = SketchAt(ReferenceFan(s.m));
        c.CurrentY -= ybottom / 1.6;
        const SectionList& sec = s.s();
        if (s.view != UnitView::CompactBottom) {
            c.CurrentY = (ybottom + ytop) / 2 - th;
            HeightText(Text(ybottom - ytop), Text(sec.SecW[p]));
            return;
        }
        HeightText(Text(sec.SecH[p]), Text(ybottom - ytop));
        // The width on the left, as far out as the height on the right, its
        // text left of its line.
        const float w = sec.SecW[p], x = leftX - kHeightLine;
        c.Line(leftX, ytop, x - kTick, ytop, kBlack);
        c.Line(leftX, ytop + w, x - kTick, ytop + w, kBlack);
        c.Line(x, ytop, x, ytop + w, kBlack);
        for (float y : {ytop, ytop + w}) c.Line(x + kTick, y - kTick, x - kTick, y + kTick, kBlack);
        const std::string width = PrintNum(w);
        c.CurrentX = x - kTick - kTextGap - c.TextWidth(width);
        c.CurrentY = ytop + w / 2 + kTick;
        PrintLine(width);
    }

    // The width of the section's row in the section table (column 3).
    std::optional<float> TableWidth(int pos) const
    {
        const GridContents& grid = s.s().Tables.MSFlexGrid1;
        if (pos < 1 || pos >= grid.Rows() || grid.Cols <= 3) return std::nullopt;
        return ParseSingle(grid.At(pos, 3));
    }
    std::string WidthCell(int pos) const { return s.s().Tables.MSFlexGrid1.At(pos, 3); }

    void Note(const std::string& text)
    {
        c.CurrentX = RightOfHeightLine();
        PrintLine(text);
    }

    void OversizeNotes()
    {
        const bool eng = s.m.unit.LangEng == 1;
        const int rec = s.s().PosRec;
        const int code = s.RecoveryCode();
        if ((code == 42 || code == 43) && s.m.unit.SizeNo > 25 && TableWidth(rec)) {
            Note(eng ? "Exchanger oversize" : "Рекуп. выступает");
            Note(eng ? "~525mm out service side" : "со стороны обсл. на 525мм");
            Note("b(рек)=" + WidthCell(rec) + "мм");
        }
        if (code != 44) return;
        const int fan = s.s().FanPos[0];
        const auto rotor = TableWidth(rec), casing = TableWidth(fan);
        if (!rotor || !casing) return;
        const float d = static_cast<float>(Int((*rotor - *casing) / 2));
        if (d <= 0) return;
        Note(eng ? "Rotor oversize" : "Регенер. выступает");
        Note(eng ? "symmetrical" : "симметрично");
        if (fan != 0) Note(eng ? "add width +2x" + Text(d) + "mm" : "по ширине на " + Text(d) + "мм");
        Note((eng ? "b(rot)=" : "b(рег)=") + WidthCell(rec) + (eng ? "mm" : "мм"));
    }

    // The base frame of a sectional unit, or the feet of a floor-standing one.
    void HeightBelow()
    {
        float f = 0;
        if (Family(s.m) == UnitFamily::Sectional) f = 120 + (s.s().PosHum != 0 ? 280 : 0);
        else if (s.m.view.main.Combo5.ListIndex == 0) f = 50;
        if (f == 0) return;
        const float x = HeightLineX();
        c.Line(rightX, ybottom + f, x + kTick, ybottom + f, kBlack);
        c.Line(x, ybottom, x, ybottom + f, kBlack);
        RightTick(ybottom + f);
        c.CurrentX = RightOfHeightLine();
        c.CurrentY = ybottom + 50;
        PrintLine("   " + SingleTextWith(f, '.'));
    }

    float EndLength(int slot, int tier) const { return s.s().EndL[SketchAt(slot)][SketchAt(tier)]; }

    void EndElements()
    {
        const SectionList& sec = s.s();
        if (s.marks.EndRightOn[0] == 1) {
            const float r = EndLength(2, 0) + EndLength(3, 0), x = sec.SecX2[sec.TierLast[0]] + r;
            c.Line(x + 230, yd, x - r, yd, kBlack);
            Vertical(x, yd + 50, yd - 300);
            Tick(x, yd);
            // Beyond the tick, standing on the line's ticks.
            c.CurrentX = x + kTick + kTextGap;
            c.CurrentY = yd - kTick - th;
            PrintLine(PrintNum(r));
        }
        if (s.marks.EndLeftOn[0] == 1) {
            const float l = EndLength(0, 0) + EndLength(1, 0), x = sec.SecX1[sec.TierFirst[0]] - l;
            c.Line(x - 230, yd, x + l, yd, kBlack);
            Vertical(x, yd + 50, yd - 300);
            Tick(x, yd);
            const std::string text = PrintNum(l);
            c.CurrentX = x - kTick - kTextGap - c.TextWidth(text);
            c.CurrentY = yd - kTick - th;
            PrintLine(text);
        }
    }

    void TopElements()
    {
        if (s.marks.TopConnMark == 0) return;
        const int t = s.s().TwoTier;
        const auto& opt = s.s().EndOpt;
        if (opt[4][SketchAt(t)] == 0 && opt[5][SketchAt(t)] == 0 && opt[6][SketchAt(t)] == 0 && opt[7][SketchAt(t)] == 0) return;
        const float top = std::max(EndLength(4, t) + EndLength(5, t), EndLength(6, t) + EndLength(7, t));
        HeightAtRight(ytop, ytop - top);
        RightTick(ytop - top);
        c.CurrentX = RightOfHeightLine();
        c.CurrentY = ytop - 120;
        if (top != 0) PrintLine(PrintNum(top));
    }
};

} // namespace

void DrawGabarit(UnitSketch& s)
{
    Canvas& c = s.c;
    c.pen.width = 1;
    c.font.name = "Arial";
    c.font.size = 7;
    const SectionList& sec = s.s();
    const bool compact = Family(s.m) == UnitFamily::Compact;
    // The chain stands below the base frames (the feet) with its labels
    // clear of them, however tall the font stands at the drawing's scale.
    float frame = compact ? 50 : 0;
    for (int i = 1; i <= sec.NSec && !compact; ++i)
        if (sec.SecTier[SketchAt(i)] != 1) frame = std::max(frame, BaseFrameOf(s, i).Reach());
    // As many rows of length labels as they take.
    std::vector<int> rows = ChainLabelRows(s);
    const int labelRows = 1 + *std::max_element(rows.begin(), rows.end());
    const float labelled = frame + kTextGap + static_cast<float>(labelRows * c.TextHeight()) + kTick;
    const float below = std::max(compact ? 250.0f : 350.0f + (sec.PosHum != 0 ? 280.0f : 0.0f), labelled);
    // Under the lowest section of the chain: a section wider than the first
    // (the bottom view of a compact unit) reaches further down.
    float lowest = s.Row(sec.TierFirst[0]).bottom;
    for (int i = 1; i <= sec.NSec; ++i)
        if (sec.SecTier[SketchAt(i)] != 1) lowest = std::max(lowest, s.Row(i).bottom);
    const UnitSpan span = OverallSpan(s.m);
    const EndReach ends = UnitEndReach(s.m, s.view);
    Dimensioning dims{s, c, span, span.xmin - ends.left, span.xmax + ends.right, s.baseY, 0,
                      static_cast<float>(RoundHalfEven(lowest + below)), compact ? 10.0f : 27.5f, c.TextHeight(), std::move(rows)};
    dims.SectionChain();
    dims.OverallLength();
    dims.OverallHeight();
    dims.OversizeNotes();
    dims.HeightBelow();
    dims.EndElements();
    dims.TopElements();
}

} // namespace qo
