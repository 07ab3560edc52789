/*
 * Paints duct lines by building a fresh sketch and drawing the whole line from a given starting
 * scale. DrawDuctLine clears the canvas, derives the row top and duct axis from the scale height,
 * and places the elements left to right, recording each one's extent in x1 and x2. It then draws
 * the flow arrows and hands over to the frame, which may change the scale. FittedDuctScale runs
 * the drawing once on a probe canvas to learn the scale the frame settles in.
 * PaintScreenDuctSurface paints the real surface from that scale. Roof fans get their own picture
 * instead.
 */
#include "drawing/DuctLineDrawing.h"

#include <algorithm>
#include <string>

#include "charts/RoofFanPicturePainter.h"
#include "drawing/DuctFrame.h"
#include "drawing/RectangularSymbols.h"
#include "drawing/RoundSymbols.h"
#include "model/UnitFamily.h"
#include "platform/RecordingCanvas.h"
#include "program/Editions.h"
#include "unit/DuctLineLayout.h"

namespace qo {

namespace {

// The air-flow arrows at the right end x and the start x0 of the line.
void FlowArrows(DuctSketch& s)
{
    const float W = s.W, y = s.Y, h = s.H / 16, x = s.X, x0 = s.X0;
    s.Pen(3);
    // On an exhaust line both arrowheads point left (tips at x+W/5 and x0-W/2); otherwise both
    // point right (tips at x+W/1.2 and x0-W/5).
    if (s.ExhaustLine()) {
        for (float wing : {-h, h}) s.Line(x + W / 5, y, x + W / 3, y + wing);
        s.Line(x + W / 5, y, x + W / 2, y);
        s.Line(x0 - W / 5, y, x0 - W / 2, y);
        for (float wing : {-h, h}) s.Line(x0 - W / 2, y, x0 - W / 3, y + wing);
    } else {
        s.Line(x + W / 2, y, x + W / 1.2f, y);
        for (float wing : {-h, h}) s.Line(x + W / 1.5f, y + wing, x + W / 1.2f, y);
        s.Line(x0 - W / 5, y, x0 - W / 2, y);
        for (float wing : {-h, h}) s.Line(x0 - W / 5, y, x0 - W / 3, y + wing);
    }
}

// The position number above the element, half a cell left of its right end.
void PositionNumber(DuctSketch& s, float margin)
{
    // X has already advanced past the element, so X-W/2 lies half a cell left of its right end;
    // the margin nudges the number right, more on rectangular lines.
    s.c.CurrentX = s.X + margin - s.W / 2;
    s.c.CurrentY = s.T - s.c.TextHeight();
    s.c.Print(" " + std::to_string(s.i));
}

} // namespace

DuctScale KeptDuctScale(const Model& m) { return {m.view.main.Picture2ScaleWidth, m.view.main.Picture2ScaleHeight}; }

bool PaintDuctLine(const Model& m, Canvas& c, DuctScale start, SelectionMark mark)
{
    const FamilyDrawing drawing = Traits(m).drawing;
    if (drawing != FamilyDrawing::RectangularLine && drawing != FamilyDrawing::RoundLine) return false;
    c.Scale(0, 0, start.width, start.height);
    DuctSketch s(m, c);
    // No element position i (from 1) equals 0, so every outline stays black.
    if (mark == SelectionMark::Hidden) s.selected = 0;
    DrawDuctLine(s);
    return true;
}

DuctScale FittedDuctScale(const Model& m, DuctScale start)
{
    // The probe takes the full drawing, frame passes included, and only its final scale is kept.
    RecordingCanvas probe(static_cast<int>(start.width), static_cast<int>(start.height));
    if (!PaintDuctLine(m, probe, start)) return start;
    return {static_cast<float>(probe.ScaleWidth()), static_cast<float>(probe.ScaleHeight())};
}

bool PaintDuctSurface(const Model& m, Canvas& c, DuctScale start, SelectionMark mark)
{
    if (Family(m) != UnitFamily::RoofFan) return PaintDuctLine(m, c, start, mark);
    PaintRoofFanPicture(c, CurrentEdition(m).Index);
    // Returning false makes PaintScreenDuctSurface return nothing, so no scale is kept for roof
    // fans.
    return false;
}

std::optional<DuctScale> PaintScreenDuctSurface(const Model& m, Canvas& c)
{
    // Starting from the settled width gives the frame's width ratio 1, so its second pass does not
    // run and the line is painted once.
    if (!PaintDuctSurface(m, c, FittedDuctScale(m, KeptDuctScale(m)))) return std::nullopt;
    return DuctScale{static_cast<float>(c.ScaleWidth()), static_cast<float>(c.ScaleHeight())};
}

void DrawDuctLine(DuctSketch& s)
{
    Canvas& c = s.c;
    c.BackColor = QbColor::White;
    // The frame may run this drawing again on the same surface, so each pass starts from a blank
    // canvas.
    c.Clear();
    s.X0 = s.W;
    // Row top from the free height, e.g. scale height 1000, top 0, H 120 on a rectangular line: T
    // = 880/5.5 = 160, axis Y = 220.
    s.T = static_cast<float>((c.ScaleHeight() - c.ScaleTop() - s.H) / (s.round ? 5.1 : 5.5));
    s.Y = s.T + s.H / 2;
    s.X = DuctLineStart(s.m);
    s.mixing = false;
    if (Family(s.m) == UnitFamily::MiniSupply) {
        DrawMiniSupplyPicture(s, s.X);
        GabaritVOV(s);
        return;
    }
    const float margin = s.round ? 0.01f * s.H : 0.05f * s.H;
    // Positions stop at 20, the last index of x1 and x2, even when NSec is larger.
    const int last = std::min<int>(s.m.sections.NSec, static_cast<int>(s.x1.size()) - 1);
    for (s.i = 1; s.i <= last; ++s.i) {
        s.Pen(3);
        s.Hatch(false);
        // x1 is taken before the symbol is drawn and x2 after the advance; the frame's dimension
        // chain reads x2 for its ends.
        s.x1[static_cast<std::size_t>(s.i)] = s.X;
        s.outline = s.selected == s.i ? QbColor::LightRed : QbColor::Black;
        if (s.round) DrawRoundSymbol(s, s.X);
        else DrawRectangularSymbol(s, s.X);
        s.X += DuctElementAdvance(s.m, s.i);
        PositionNumber(s, margin);
        s.x2[static_cast<std::size_t>(s.i)] = s.X;
    }
    FlowArrows(s);
    GabaritVOV(s);
}

} // namespace qo
