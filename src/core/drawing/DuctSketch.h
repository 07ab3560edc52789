#pragma once
// The working state of one drawing of a duct line, shared by the element
// loop, the element symbols and the frame: the model, the surface, the
// element cell, the running x and the row of the elements.
#include <array>

#include "model/Model.h"
#include "platform/Canvas.h"

namespace qo {

struct DuctSketch {
    DuctSketch(const Model& model, Canvas& canvas);

    const Model& m;
    Canvas& c;
    int selected;       // the element outlined in light red; 0 for none
    bool round = false; // flanged duct pieces instead of full-height boxes
    bool tiles = false; // the pictogram style
    float W = 0, H = 0; // the element cell (CellW, CellH)
    float X0 = 0;       // left reference of the line (DrawX0)
    float X = 0;        // running x (DrawX): after the loop the line's right end
    float T = 0, Y = 0; // top of the element row (DrawTop) and the duct axis (AxisY)
    // The extents of the elements as drawn (SecX1, SecX2), positions 1..20.
    std::array<float, 21> x1{}, x2{};

    // The element being drawn: its position and outline colour.
    int i = 0;
    Colour outline = QbColor::Black;
    bool mixing = false;  // a mixing box stands further left in this drawing
    bool redrawn = false; // the frame has run the drawing a second time

    int Code() const;
    int Option(int k) const; // ElmOpt(i, k)
    // The exhaust-fan box as the arrows read it (1: the air flows to the
    // left) and as the symbols read it (0: the air flows to the right).
    bool ExhaustLine() const { return m.view.vov.Check6 == 1; }
    bool AirToTheRight() const { return m.view.vov.Check6 == 0; }
    bool FloorStanding() const { return m.view.main.Combo5.ListIndex == 0; }

    void Pen(int width) { c.pen.width = width; }
    void Dotted(bool on) { c.pen.style = on ? LineStyle::Dot : LineStyle::Solid; }
    void Hatch(bool on) { c.fill.pattern = on ? FillPattern::DiagonalCross : FillPattern::Transparent; }
    void Line(float x1, float y1, float x2, float y2) { c.Line(x1, y1, x2, y2, c.ForeColor); }
    void Line(float x1, float y1, float x2, float y2, Colour colour) { c.Line(x1, y1, x2, y2, colour); }
    // A line from (x, y) by (dx, dy), and one on from the end of the last.
    void LineBy(float x, float y, float dx, float dy, Colour colour) { c.Line(x, y, x + dx, y + dy, colour); }
    void LineOn(float dx, float dy, Colour colour);
    void LineOnTo(float x, float y, Colour colour);
    // A box from the corner (x, y) by (w, h); either may be negative.
    void BoxBy(float x, float y, float w, float h, Colour colour) { c.Box(x, y, x + w, y + h, colour, BoxKind::Outline); }
    void Circle(float x, float y, float r) { c.Circle(x, y, r, c.ForeColor); }
    // Pictogram n of the pictogram style stretched into the box; a number
    // the style does not hold draws nothing, and the drawing goes on.
    void Pictogram(int n, float x, float y, float w, float h);
};

} // namespace qo
