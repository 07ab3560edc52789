/*
 * Draws one rectangular duct element from its left edge x, with the shape picked by the element's
 * code and its options. Rect takes the cell's measures from the DuctSketch and holds shared
 * pieces: boxes, blades, zigzag, water and bolt signs, and the fan sign. The element routines
 * combine these pieces. Each routine draws line work, or a numbered pictogram when s.tiles is set.
 * Mixing sets s.mixing on the sketch, and Monoblock later reads it to choose its ends and feet.
 */
#include "drawing/RectangularSymbols.h"

#include <algorithm>
#include <cmath>

#include "drawing/SketchColours.h"
#include "unit/ChannelLine.h"

namespace qo {

namespace {

constexpr int kCassetteFilter = 2;
constexpr float kBoxFrom = 156; // the mixing box's casing starts this far in, in drawing units

// The measures of one element: its left edge and the cell's derived sizes.
struct Rect {
    DuctSketch& s;
    float x;
    // These initialisers read s, which is declared first and so is bound before them.
    float W = s.W, H = s.H, T = s.T, Y = s.Y;
    // For example, H = 400 gives an inset e of 20 and a gap of 12.
    float e = 0.05f * s.H;   // inset of the boxes
    float gap = 0.03f * s.H; // between adjacent boxes

    // A box starts e in from x at the cell top and is gap shorter than w. With W = 200, Box(W / 2)
    // spans x + 20 to x + 108.
    void Box(float w, Colour colour) { s.BoxBy(x + e, T, w - gap, H, colour); }
    // A length across the line (along y) as long on the surface along x:
    // the surface's units may differ in the two directions.
    float AlongX(float across) const
    {
        // Device units per drawing unit in each direction. With perX 0.5 and perY 1, an across of
        // 100 becomes 200 along x, and a zero perX keeps the length as given.
        const double perX = std::abs(s.c.DeviceX(1) - s.c.DeviceX(0)), perY = std::abs(s.c.DeviceY(1) - s.c.DeviceY(0));
        return perX > 0 ? static_cast<float>(across * perY / perX) : across;
    }
    void Connector(float xl, Colour colour)
    {
        // A third-width hatched box; hatching goes off again so that later boxes are plain.
        s.Hatch(true);
        s.BoxBy(xl + e, T, W / 3 - gap, H, colour);
        s.Hatch(false);
    }
    void Blades(float xs)
    {
        // Three blades: on the axis and H / 5 above and below it.
        for (float d : {0.0f, H / 5, -H / 5}) {
            s.Circle(xs + W / 4, Y + d, W / 9);
            s.Line(xs + W / 10, Y + H / 14 + d, xs + W / 2, Y - H / 14 + d);
        }
    }
    void Zigzag(float xs, float a)
    {
        s.c.CurrentX = xs;
        s.c.CurrentY = T;
        // Six strokes of alternating ±a, each H / 6 down, add up to zero across. The zigzag
        // therefore ends under xs at T + H.
        for (int k = 0; k < 6; ++k) s.LineOn(k % 2 == 0 ? a : -a, H / 6, s.c.ForeColor);
    }
    void Water(float xc)
    {
        s.Circle(xc, Y, W / 3);
        s.Pen(3);
        s.Line(xc - W / 5, Y, xc + W / 5, Y, kRed);
        s.Line(xc, Y - W / 5, xc, Y + W / 5, kRed);
    }
    void Bolt(float xc)
    {
        s.Line(xc - W / 7, Y - W / 2, xc - W / 7, Y, kRed);
        s.LineOnTo(xc + W / 7, Y - W / 3, kRed);
        s.LineOnTo(xc + W / 7, Y + W / 2, kRed);
        s.LineOnTo(xc + W / 3, Y + W / 3.5f, kRed);
        s.Line(xc + W / 7, Y + W / 2, xc - W / 7, Y + W / 3.5f, kRed);
    }
    // Pictograms stand at one height: from T + H/3.5, H/2 high.
    void Pictogram(int n, float left, float width) { s.Pictogram(n, left, T + H / 3.5f, width, H / 2); }
    // The fan sign: a wheel and two lines converging with the air.
    void FanSign(float xc, float from, float to, bool towardsRight)
    {
        // The wheel stays inside the casing, whatever the cell's proportions.
        s.Circle(xc, Y, std::min(W / 1.5f, AlongX(0.45f * H)));
        const float wide = H / 7, narrow = H / 18;
        const float a = towardsRight ? wide : narrow, b = towardsRight ? narrow : wide;
        s.Line(from, Y - a, to, Y - b);
        s.Line(from, Y + a, to, Y + b);
    }

    void Damper()
    {
        Box(W / 2, s.outline);
        if (s.tiles) return Pictogram(3, x + e, W / 2.5f);
        s.Pen(1);
        Blades(x);
    }
    void Filter()
    {
        if (s.Option(1) == kCassetteFilter) {
            Box(W / 2, s.outline);
            if (s.tiles) return Pictogram(4, x + e + 5, W / 2.3f);
            s.Pen(1);
            return Zigzag(x, W / 2);
        }
        Box(W, s.outline);
        if (s.tiles) return Pictogram(5, x + e + W / 5, W / 2.5f);
        s.Pen(1);
        // The pockets open against the air.
        const float from = s.AirToTheRight() ? x : x + W, dx = s.AirToTheRight() ? 0.82f * W : -0.82f * W;
        s.c.CurrentX = from;
        s.c.CurrentY = T;
        s.LineOn(dx, H / 6, s.c.ForeColor);
        s.LineOn(0, H / 1.55f, s.c.ForeColor);
        s.LineOn(-dx, H / 5, s.c.ForeColor);
    }
    void Heater()
    {
        if (s.m.sections.SecFlagK[static_cast<std::size_t>(s.i)] == 1) s.Hatch(true);
        Box(W, s.outline);
        s.Pen(1);
        // Option 0 means water (pictogram 6, circle and cross); any other value gets the bolt
        // (pictogram 7).
        const bool water = s.Option(0) == 0;
        if (s.tiles) return Pictogram(water ? 6 : 7, x + e + 25, 0.8f * W);
        if (water) Water(x + W / 2);
        else Bolt(x + W / 2);
    }
    void Cooler()
    {
        Box(W, s.outline);
        s.Pen(1);
        // Option 1 means freon: pictogram 9 and the DX text. Any other value gives pictogram 8 and
        // the circle only.
        const bool freon = s.Option(0) == 1;
        if (s.tiles) return Pictogram(freon ? 9 : 8, x + e + 30, 0.8f * W);
        s.Circle(x + W / 2, Y, W / 3);
        s.Pen(3);
        s.Line(x + W / 2 - W / 5, Y, x + W / 2 + W / 5, Y, QbColor::LightBlue);
        if (!freon) return;
        s.c.CurrentX = x + W / 3;
        s.c.CurrentY = T + 0.7f * H;
        s.c.Print("DX");
    }
    void Fan()
    {
        // The option sets the connectors: 2 puts one before and one after the body, 1 only after,
        // and 0 none.
        const int n = s.Option(0);
        float at = x;
        if (n == 2) {
            s.Pen(3);
            Connector(at, s.outline);
            s.Pen(1);
            at += W / 3;
        }
        s.Pen(3);
        // A second Rect measures Box and Pictogram from the shifted edge, past the front
        // connector.
        Rect body{s, at};
        body.Box(2 * W, s.outline);
        if (s.tiles) {
            body.Pictogram(s.AirToTheRight() ? 1 : 2, at + e + W / 2, W);
        } else {
            s.Pen(1);
            body.FanSign(at + W, at + 0.7f * W, at + 1.5f * W, s.AirToTheRight());
        }
        at += 2 * W;
        if (n != 0) {
            s.Pen(3);
            Connector(at, s.outline);
            s.Pen(1);
        }
    }
    void Silencer()
    {
        Box(3 * W, s.outline);
        if (s.tiles) return Pictogram(11, x + e + W, W);
        s.Pen(1);
        // Three splitter lines run alternately from the axis down to the bottom, up to the top,
        // and down again.
        s.Line(x + W / 1.5f, Y, x + W / 1.5f, T + H);
        s.Line(x + 1.5f * W, Y, x + 1.5f * W, T);
        s.Line(x + 2.5f * W, Y, x + 2.5f * W, T + H);
    }
    void Recuperator()
    {
        // A single diagonal crosses the two-cell box from the top left to the bottom right.
        Box(2 * W, s.outline);
        if (s.tiles) return Pictogram(10, x + e + W / 2, W);
        s.Pen(1);
        s.Line(x, T, x + 2 * W, T + H);
    }
    // The monoblock's inner parts from the filter on: filter, heater
    // housing with its sign, fan.
    void BlockInside(bool electric)
    {
        // The filter zigzag stands just past the inlet end and its damper, which BlockEnds draws
        // at x + W / 3.
        Zigzag(x + W / 1.9f + W / 3, W);
        s.BoxBy(x + 1.5f * W + e + W / 3, T, W - gap, H, s.c.ForeColor);
        if (electric) {
            Bolt(x + 2.25f * W);
        } else {
            Water(x + 2 * W + W / 3);
        }
        s.Pen(1);
        FanSign(x + 3.7f * W, x + 3.2f * W, x + 4 * W, true);
    }
    void BlockEnds(bool withInlet, Colour colour)
    {
        s.Pen(1);
        s.Hatch(true);
        if (withInlet) {
            s.BoxBy(x + e, T, W / 3 - gap, H, colour);
            // A negative width draws the outlet end leftwards from the block's right edge at 5W.
            s.BoxBy(x + e + 5 * W - gap, T, -W / 3 - gap, H, colour);
        }
        s.Hatch(false);
        if (!withInlet) return;
        s.BoxBy(x + e + W / 3, T, W / 1.8f - gap, H, s.c.ForeColor);
        Blades(x + W / 3);
    }
    void Monoblock()
    {
        s.Pen(3);
        Box(5 * W, s.outline);
        // s.mixing is set by an earlier Mixing call on this sketch. With a mixing box in front,
        // the monoblock gets no inlet end or damper of its own.
        BlockEnds(!s.mixing, s.outline);
        BlockInside(false);
        s.Pen(2);
        if (!s.FloorStanding()) return;
        // Both feet end at x + e + 5W − gap − W / 3. Without mixing, the feet start past the inlet
        // end instead of at the edge.
        if (s.mixing) s.BoxBy(x + e, T + H, 5 * W - gap - W / 3, H / 9, s.c.ForeColor);
        else s.BoxBy(x + e + W / 3, T + H, 5 * W - gap - 2 * W / 3, H / 9, s.c.ForeColor);
    }
    // The side inlet of a mixing box, on the top (floor-standing) or at the
    // bottom (suspended): y is its edge on the box, up -1 or +1 outwards.
    void SideInlet(float xa, float y, float out)
    {
        const float w = W / 1.05f - gap;
        // For out = −1 (on top, y = T), this strip runs from T down to T + 0.2H inside the box,
        // the hatched lip runs from T − 0.1H up to T, and the arrow stem runs from T − W / 2 down
        // to its tip at T.
        s.BoxBy(xa, y, w, -out * 0.2f * H, s.c.ForeColor);
        const float yc = y - out * 0.1f * H;
        for (float k : {1.8f, 1.25f, 0.95f}) s.Circle(x + W / 4 + kBoxFrom + W / k, yc, W / 9);
        // The blades sit deeper for a top inlet (0.14H) than for a bottom one (0.07H).
        const float yb = y - out * (out < 0 ? 0.14f : 0.07f) * H;
        for (float k : {1.1f, 0.82f, 0.7f}) s.LineBy(x + W / k, yb, W / 3, -W / 5, s.c.ForeColor);
        s.Hatch(true);
        s.BoxBy(xa, y, w, out * 0.1f * H, s.c.ForeColor);
        s.Hatch(false);
        s.Pen(3);
        const float tip = y, end = y + out * W / 2, wing = y + out * W / 3.4f;
        s.Line(x + W, tip, x + W, end);
        s.Line(x + W, tip, x + W + W / 9, wing);
        s.Line(x + W, tip, x + W - W / 9, wing);
    }
    void Mixing()
    {
        s.Pen(3);
        s.mixing = true;
        // The casing starts kBoxFrom in, and the hatched connector fills the space in front of it
        // at 0.9H.
        s.BoxBy(x + e + kBoxFrom, T, 2 * W - gap - kBoxFrom, H, s.outline);
        s.Pen(1);
        s.Hatch(true);
        s.BoxBy(x + e, T, W / 3 - gap, 0.9f * H, s.outline);
        s.Hatch(false);
        s.BoxBy(x + e + kBoxFrom, T, W / 1.8f - gap, H, s.c.ForeColor);
        Blades(x + kBoxFrom);
        const float xa = x + e + kBoxFrom + W / 1.8f;
        const int layout = s.Option(0);
        // Layouts 0 and 1 draw a front inlet, dotted for 0. Layout 2 draws a side inlet, and any
        // other layout draws no inlet. Dotting is reset after this.
        if (layout == 0 || layout == 1) {
            s.Dotted(layout == 0);
            const float w = W / 1.05f - gap;
            s.BoxBy(xa, T + H / 3, w, 0.2f * H, s.c.ForeColor);
            s.LineBy(xa, T + H / 2.5f, w, 0, s.c.ForeColor);
            s.LineBy(xa, T + H / 2, w, 0, s.c.ForeColor);
        } else if (layout == 2) {
            if (s.FloorStanding()) SideInlet(xa, T, -1);
            else SideInlet(xa, T + H, 1);
        }
        s.Pen(2);
        s.Dotted(false);
        if (s.FloorStanding()) s.BoxBy(x + e + W / 3, T + H, 2 * W - gap - W / 3, H / 9, s.outline);
    }
};

} // namespace

void DrawRectangularSymbol(DuctSketch& s, float x)
{
    Rect r{s, x};
    switch (s.Code()) {
    case duct::kDamper: r.Damper(); break;
    case duct::kFilter: r.Filter(); break;
    case duct::kHeater: r.Heater(); break;
    case duct::kCooler: r.Cooler(); break;
    // Both fan codes draw the same symbol.
    case duct::kFan:
    case duct::kFan6: r.Fan(); break;
    case duct::kSilencer: r.Silencer(); break;
    case duct::kRecuperator: r.Recuperator(); break;
    case duct::kMonoblock: r.Monoblock(); break;
    case duct::kMixing: r.Mixing(); break;
    default: break;
    }
}

// Always inlet ends and an electric heater, in black, whatever the element's options.
void DrawMiniSupplyPicture(DuctSketch& s, float x)
{
    Rect r{s, x};
    s.Pen(3);
    r.Box(5 * s.W, QbColor::Black);
    r.BlockEnds(true, QbColor::Black);
    r.BlockInside(true);
}

} // namespace qo
