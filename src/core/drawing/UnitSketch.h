#pragma once
// The working state of one unit drawing, shared by the frame, the symbol
// routines and the dimensions: the model, the surface, the view, and the
// section being drawn.
#include <array>
#include <cstdint>
#include <string>

#include "drawing/SketchColours.h"
#include "model/Model.h"
#include "platform/Canvas.h"
#include "unit/Layout.h"

namespace qo {

// The depth of a casing's top and bottom panels, mm.
inline constexpr float kCasingPanel = 45;

// The least height of a line of the drawing's texts on its surface, device
// pixels: a text set smaller to fit its section (a length label, a section
// number) is never set below it, so that its digits stay readable on the
// screen (about 7 pixels high); where it then does not fit, it is placed
// where it does.
inline constexpr double kLeastTextPixels = 10;
// Whether a line of text in the surface's font stands at least that high.
bool ReadableSize(const Canvas& c);

// The three unit drawings.
enum class UnitView { Sectional, CompactSide, CompactBottom };

// The edition whose drawings are in the tile style (UnitSketch::tiles).
inline constexpr int kTileEdition = 5;
// The least side of a tile on the surface, in pixels, at which its symbol
// still reads.
inline constexpr double kLeastTilePixels = 16;

// What a drawing has drawn that its dimensions read.
struct DrawnMarks {
    std::uint8_t TopConnMark = 0; // 1 top intake, 2 top connection
    std::array<std::uint8_t, 2> EndLeftOn{}, EndRightOn{};
};

// Position `pos` of the per-position arrays (0..20). A position beyond them
// (a damaged unit) throws std::out_of_range, which fails the drawing step
// that reads it instead of reading past the arrays.
std::size_t SketchAt(int pos);

struct UnitSketch {
    UnitSketch(const Model& model, Canvas& canvas) : m(model), c(canvas), selected(model.sections.CurSec) {}

    const Model& m;
    Canvas& c;
    int selected; // the position outlined in light red; 0 for none
    UnitView view = UnitView::Sectional;
    bool tiles = false;  // the tile style: pictograms instead of line symbols
    float inset = 55;    // gap at the start of every casing
    float baseY = 1000;  // top of the lower tier
    DrawnMarks marks;

    // The section being drawn.
    int i = 0;
    float x1 = 0, x2 = 0, L = 0, H = 0; // H: the width in the bottom view
    float d = 0;                        // tier offset
    float y0 = 0, yc = 0;
    float T = 0, TY = 0;                // pictogram size and row
    Colour outline = kBlack;

    const SectionList& s() const { return m.sections; }
    int Code(int pos) const { return m.sections.SecType[SketchAt(pos)]; }
    int RecoveryCode() const { return m.sections.PosRec != 0 ? Code(m.sections.PosRec) : 0; }

    // The row of section `pos` in this view, from the unit alone: what
    // the layout last derived for the view then shown is not read.
    SectionRow Row(int pos) const { return RowOf(m, static_cast<int>(SketchAt(pos)), baseY, view == UnitView::CompactBottom); }

    // Sets the section i as the one being drawn, on the row of tier offset d.
    void Take(int pos, float tierOffset);
    void SetRow(float tierOffset);

    // Pen, fill and line style in one call.
    void Pen(int width) { c.pen.width = width; }
    void Hatch(bool on) { c.fill.pattern = on ? FillPattern::DiagonalCross : FillPattern::Transparent; }
    // A line from (x, y) by the extent (dx, dy).
    void LineBy(float x, float y, float dx, float dy, Colour colour = kBlack) { c.Line(x, y, x + dx, y + dy, colour); }
    // A line on from the end of the previous one by the extent (dx, dy).
    void LineOn(float dx, float dy, Colour colour) { LineBy(static_cast<float>(c.CurrentX), static_cast<float>(c.CurrentY), dx, dy, colour); }
    void BoxBy(float x, float y, float dx, float dy, Colour colour = kBlack, BoxKind kind = BoxKind::Outline)
    {
        c.Box(x, y, x + dx, y + dy, colour, kind);
    }
    // A pictogram of the tile style, by its number, T by T, or larger where
    // T stands less than kLeastTilePixels on the surface; in a section
    // shorter or lower than that, as large as the section's casing takes it
    // and kept within it, so that it never lies over a neighbouring section.
    void Tile(int number, float x, float y);
};

// The name under which PaintPicture asks for pictogram n of the tile style.
std::string TileName(int number);

} // namespace qo
