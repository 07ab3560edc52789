/*
 * Draws the symbol of the section the sketch holds, chosen by the section's code and placed within
 * its casing (x1, y0, L, H). Leftward decides whether a layout is mirrored. In the tile style
 * (s.tiles) most symbols place a numbered pictogram at TY instead of line art; in the line style
 * they are drawn in the sketch's outline colour. The helpers here draw the codes that have their
 * own figures, and the shared filter, coil, fan, silencer and damper pieces come from Symbols.h.
 * Codes that have no case draw nothing.
 */
#include "drawing/SectionalSymbols.h"

#include <algorithm>

#include "drawing/Symbols.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// A panel over the section's height, w wide from x (negative: leftwards).
void Panel(UnitSketch& s, float x, float w, float y, float h)
{
    // Hatching is switched on for this box only, so boxes drawn after it are left unhatched.
    s.Hatch(true);
    s.BoxBy(x, y, w, h, s.outline);
    s.Hatch(false);
}

void DrawPlateExchanger(UnitSketch& s)
{
    // In the tile style, tile 10 alone stands for the exchanger, a third of the length in.
    if (s.tiles) {
        s.Tile(10, s.x1 + s.L / 3, s.TY + s.H / 4);
        return;
    }
    const float L = s.L, H = s.H, x1 = s.x1, y0 = s.y0;
    // The four lines form a diamond, 70 mm in from the ends and 120 mm in from the y0 and y0 + H
    // edges.
    s.c.Line(x1 + 70, y0 + H / 2, x1 + L / 2, y0 + H - 120, s.outline);
    s.c.Line(x1 + L / 2, y0 + H - 120, x1 + L - 70, y0 + H / 2, s.outline);
    s.c.Line(x1 + L - 70, y0 + H / 2, x1 + L / 2, y0 + 120, s.outline);
    s.c.Line(x1 + L / 2, y0 + 120, x1 + 70, y0 + H / 2, s.outline);
    // Codes 42 and 55 take their 21 strokes from the left wall starting at the y0 + H edge, and
    // the other codes from x2 starting at the y0 edge. At 45ths of the height, the strokes cover
    // just under half of it.
    const bool fromLeft = s.Code(s.i) == 42 || s.Code(s.i) == 55;
    for (int k = 1; k <= 21; ++k) {
        if (fromLeft) s.LineBy(x1 + 30, y0 + H - k * H / 45, 120, 70, s.outline);
        else s.LineBy(s.x2, y0 + k * H / 45, -120, 70, s.outline);
    }
    s.LineBy(x1 + 170, y0 + H / 2 + 50, L / 2 - 70, -H / 2 + 100, s.outline);
    // Five circles run diagonally, each L/12 further along and H/13 closer to y0.
    for (int k = 1; k <= 5; ++k) s.c.Circle(x1 + k * L / 12 + 90, y0 + H / 2 - k * H / 13, 30, kBlack);
}

void DrawRotor(UnitSketch& s)
{
    if (s.tiles) s.Tile(12, s.x1 + s.L / 4.5f, s.TY + s.H / 4);
    else DrawRotorLines(s);
}

// Dampers in the partition between the tiers (code 45).
void DrawTierDampers(UnitSketch& s)
{
    if (s.tiles) s.Tile(15, s.x1 + s.L / 4, s.TY + s.H / 4);
    else DrawPartitionDampers(s, s.y0 + s.H / 2);
}

// The partition of a reserve fan between the tiers (codes 46 and 47) with
// its half-height panel at the start (46) or the end (47).
void DrawReserveFan(UnitSketch& s)
{
    const float mid = s.y0 + s.H / 2;
    // The partition runs across the middle of the section, starting 70 mm in.
    s.LineBy(s.x1 + 70, mid, s.L - 70, 0, s.outline);
    if (s.Code(s.i) == 46) {
        Panel(s, s.x1, 45, mid, -s.H / 2);
    } else {
        Panel(s, s.x2, -45, mid, -s.H / 2);
        // Code 47 draws the blades twice: on the section's row, then on row 0. The row is kept
        // from s.d and restored afterwards so that the drawing that follows stays on this
        // section's row.
        const float row = s.d;
        DrawDamperBlades(s, s.x1, s.H / 4);
        s.SetRow(0);
        DrawDamperBlades(s, s.x1, s.H / 4);
        s.SetRow(row);
    }
    // In the tile style, the pictogram is added over the partition and its panel.
    if (s.tiles) s.Tile(17, s.x1 + s.L / 4, s.TY + s.H / 4);
}

void DrawSprayChamber(UnitSketch& s)
{
    const float L = s.L, H = s.H, x1 = s.x1, y0 = s.y0;
    if (s.tiles) {
        s.Tile(19, x1 + L / 3, s.TY);
    } else {
        // The rows stand 300 mm apart, closer in a casing too low for that:
        // the lowest row's arrows end above the bottom panel.
        constexpr float kRowStep = 300, kRise = 100;
        // The step is capped at 300 mm. It shrinks so that two steps plus the 100 mm rise fit in
        // the pipe's length of H/1.3 less the panel.
        const float step = std::min(kRowStep, (H / 1.3f - kRise - kCasingPanel) / 2);
        for (float pipe : {x1 + L / 1.5f, x1 + L / 3}) {
            const float dir = pipe > x1 + L / 2 ? -150.0f : 150.0f; // the right pipe sprays to the left
            s.LineBy(pipe, y0 + H, 0, -H / 1.3f, s.outline);
            for (int k = 1; k <= 3; ++k) {
                // The first row sits at the pipe's far end, y0 + H − H/1.3, and each further row
                // moves one step back along the pipe.
                const float y = y0 + H - H / 1.3f + static_cast<float>(k - 1) * step;
                for (float rise : {-kRise, 0.0f, kRise}) s.LineBy(pipe, y, dir, rise, s.outline);
            }
        }
        // The droplet eliminator's strokes, down to the bottom panel.
        constexpr float kStrokeDrop = 70;
        // The loop stops early where a stroke of 70 mm would cross the panel, so there are never
        // more than 21 strokes at 25ths of the height.
        for (int k = 1; k <= 21 && y0 + static_cast<float>(k) * H / 25 + kStrokeDrop <= y0 + H - kCasingPanel; ++k) {
            s.LineBy(s.x2, y0 + static_cast<float>(k) * H / 25, -120, kStrokeDrop, s.outline);
            s.LineBy(s.x2 - 50, y0 + static_cast<float>(k) * H / 25, -120, kStrokeDrop, s.outline);
        }
    }
    // The dashed boxes are drawn in both styles, and the pen goes back to solid afterwards.
    s.c.pen.style = LineStyle::Dash;
    s.BoxBy(x1 + 50, y0, L / 7, H - 50, s.outline);
    s.BoxBy(x1 + 50 + L / 20, y0, L / 20, H - 50, s.outline);
    s.c.pen.style = LineStyle::Solid;
}

// Intermediate block (code 25): a pictogram and a panel at the end away
// from the fan of its circuit.
void DrawIntermediateBlock(UnitSketch& s)
{
    if (s.tiles) s.Tile(17, s.x1 + s.L / 5, s.TY);
    const SectionList& sec = s.s();
    // FanPos is indexed by the section's side. With no fan (0), the section is compared with
    // itself, so the panel goes to its start.
    int f = sec.FanPos[sec.SecSide[SketchAt(s.i)]];
    if (f == 0) f = s.i;
    s.Hatch(true);
    // A section lying right of its circuit's fan gets the panel at its right end; otherwise the
    // panel goes at its left end.
    if (s.x1 > sec.SecX1[SketchAt(f)]) {
        if (s.tiles) s.BoxBy(s.x1 + s.L, s.y0, -75, s.H, kGrey, BoxKind::Filled);
        else s.BoxBy(s.x1 + s.L, s.y0, -75, s.H, s.outline);
    } else {
        s.BoxBy(s.x1, s.y0, 75, s.H, s.tiles ? Colour(kGrey) : s.outline);
    }
    s.Hatch(false);
}

} // namespace

void DrawSectionalSymbol(UnitSketch& s)
{
    const float L = s.L, H = s.H, x1 = s.x1, y0 = s.y0;
    const bool mirrored = Leftward(s, s.i);
    const int code = s.Code(s.i);
    switch (code) {
    case 1:
    case 2:
        // Code 2 adds a 45 mm panel at the left end when mirrored and at the right end otherwise.
        if (code == 2) Panel(s, mirrored ? x1 : x1 + L, mirrored ? 45 : -45, y0, H);
        DrawFilterSymbol(s, mirrored ? L / 1.4f : L / 20, L / 4);
        DrawCoilSymbol(s, mirrored ? L / 1.65f : L / 2.1f, mirrored ? 5 : 5.2f, 0);
        // DrawCoilSymbol leaves pen 5 in the line style, so pen 1 is set back before the fan is
        // drawn.
        s.Pen(1);
        DrawFanSymbol(s, 5, mirrored ? -L / 4 : L / 3.7f);
        break;
    case 3: case 7: case 23: case 58: case 59:
        if (!s.tiles) s.LineBy(x1 + L / 2.1f, y0, 0, H);
        DrawFilterSymbol(s, mirrored ? 0 : L / 2.3f, L / 2.16f);
        break;
    case 4: DrawFilterSymbol(s, L / 2, L / 2.16f); break;
    case 5:
        DrawMixingTile(s, mirrored ? L / 3.6f : -L / 10);
        DrawFilterSymbol(s, mirrored ? L / 21 : (s.tiles ? L / 2 : L / 1.45f), L / 3.6f);
        break;
    case 6:
        s.marks.TopConnMark = 1;
        if (s.tiles) s.Tile(17, x1 + (mirrored ? L / 2 : L / 5), s.TY);
        if (mirrored) Panel(s, s.x2, -75, y0, H);
        else if (!s.tiles) Panel(s, x1, 45, y0, H);
        DrawFilterSymbol(s, mirrored ? L / 21 : (s.tiles ? L / 1.8f : L / 1.45f), L / 3.6f);
        break;
    case 8:
    case 9:
        DrawCoilSymbol(s, mirrored ? L / 1.4f : L / 5.4f, 2.7f, 0);
        DrawCoilSymbol(s, mirrored ? L / 5.4f : L / 1.4f, 2.7f, 1);
        break;
    case 10: case 11: DrawCoilSymbol(s, L / 3.5f, 1.4f, 1); break;
    case 12: DrawCoilSymbol(s, L / 3.5f, 1.4f, 0); break;
    case 13: case 14: DrawFanSymbol(s, 3.4f, 5); break;
    case 15: DrawSilencerBars(s, s.tiles ? L / 3.5f : 100, -50); break;
    case 18: DrawMixingTile(s, 0); break;
    case 24: DrawEmptyTile(s, 0); break;
    case 25: DrawIntermediateBlock(s); break;
    case 26:
    case 28:
        s.BoxBy(x1 + 70, y0 + 60, L - 131, H - 120, s.outline);
        s.LineBy(x1 + L / 2, y0, 0, H);
        DrawFilterSymbol(s, mirrored ? L / 1.85f : L / 12, L / 2.7f);
        DrawCoilSymbol(s, mirrored ? L / 4.1f : L / 1.45f, 2.7f, 0);
        break;
    case 27:
        DrawMixingTile(s, mirrored ? L / 2.5f : -150);
        DrawFilterSymbol(s, mirrored ? L / 3.2f : L / 2.5f, L / 5);
        DrawCoilSymbol(s, mirrored ? L / 5 : L / 1.2f, 5, 0);
        break;
    case 29:
        DrawSilencerBars(s, 100, -L / 2);
        DrawFanSymbol(s, 5, L / 3.7f);
        break;
    case 30:
        if (!mirrored) {
            DrawSilencerBars(s, 100, -L / 2);
            DrawFanSymbol(s, 5, L / 3.7f);
            break;
        }
        // Code 30 mirrored shares code 31's layout: the fan first, then the silencer bars.
        [[fallthrough]];
    case 31:
        DrawFanSymbol(s, 5, -L / 4.1f);
        DrawSilencerBars(s, L / 2, -100);
        break;
    case 32: case 33: case 34: case 35:
        if (mirrored) {
            DrawCoilSymbol(s, L / 5, 4, 1);
            DrawCoilSymbol(s, L / 2.1f, 4, 0);
            DrawFilterSymbol(s, L / 1.5f, L / 4);
        } else {
            DrawFilterSymbol(s, L / 20, L / 4);
            DrawCoilSymbol(s, L / 2.1f, 4, 0);
            DrawCoilSymbol(s, L / 1.3f, 4, 1);
        }
        break;
    case 41:
        // In the tile style, the silencer tile and the empty tile swap sides and offsets when the
        // section is mirrored.
        if (s.tiles && !mirrored) {
            DrawSilencerBars(s, 150, 0);
            DrawEmptyTile(s, 750);
        } else if (s.tiles) {
            DrawEmptyTile(s, -250);
            DrawSilencerBars(s, 1150, 0);
        } else {
            DrawSilencerBars(s, mirrored ? 500 : 100, mirrored ? -100 : -550);
        }
        break;
    case 42: case 43: case 55: case 56: DrawPlateExchanger(s); break;
    case 44: DrawRotor(s); break;
    case 45: DrawTierDampers(s); break;
    case 46: case 47: DrawReserveFan(s); break;
    case 62: DrawSprayChamber(s); break;
    default: break;
    }
}

} // namespace qo
