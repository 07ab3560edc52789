/*
 * Draws one round duct element from its left edge x: a flange at each end, a body between them,
 * then line work or, when s.tiles is set, a numbered pictogram. Piece takes the cell's measures
 * from the DuctSketch, and Flange and Body measure from x + m, so the outlines share one margin.
 * The right flange moves with each element's body length. The electric heater and the longer
 * silencer therefore reach further than the others.
 */
#include "drawing/RoundSymbols.h"

#include "drawing/SketchColours.h"
#include "unit/ChannelLine.h"

namespace qo {

namespace {

struct Piece {
    DuctSketch& s;
    float x;
    float W = s.W, H = s.H, T = s.T, y = s.Y;
    // For example, H = 400 gives a margin of 4.
    float m = 0.01f * s.H; // left margin of the outlines
    Colour C = s.outline;

    // A flange is W / 5 wide and half the cell high, centred on the axis, a from the margin.
    void Flange(float a) { s.BoxBy(x + m + a, y - H / 4, W / 5, H / 2, C); }
    void Tile(int n, float left, float top, float w, float h) { s.Pictogram(n, left, top, w, h); }
    // The body between the flanges: `length` long from the end of the
    // first flange, from `top` above the axis, `height` high.
    void Body(float length, float top, float height) { s.BoxBy(x + m + W / 5, y - top, length, height, C); }

    void Damper(int tile)
    {
        Flange(0);
        Flange(W / 2 + W / 5);
        // One box spans both flanges and the gap between them.
        s.BoxBy(x + m, y - H / 4, W / 5 + W / 2, H / 2, C);
        if (s.tiles) return Tile(tile, x + W / 4, y - H / 4.5f, W / 2, H / 2.2f);
        s.Pen(1);
    }
    void Filter()
    {
        Flange(0);
        Flange(W + W / 5);
        Body(W, H / 2.5f, H / 1.2f);
        if (s.tiles) return Tile(4, x + W / 2, y - H / 3.5f, W / 2, H / 2);
        s.Pen(1);
        s.LineBy(x + W / 3, y - H / 3, W / 2, H / 9, s.c.ForeColor);
        for (int k = 0; k < 5; ++k) s.LineOn(k % 2 == 0 ? -W / 2 : W / 2, H / 9, s.c.ForeColor);
    }
    void Heater()
    {
        const bool water = s.Option(0) == 0;
        // The electric heater is twice as long, so with W = 100 its right flange stands at 220
        // rather than 120.
        const float length = water ? W : 2 * W;
        Flange(0);
        // A heater that failed its power check is hatched from here on.
        if (s.m.sections.SecFlagK[static_cast<std::size_t>(s.i)] == 1) s.Hatch(true);
        // Hatching starts only after the left flange, so only the right flange and the body are
        // hatched.
        Flange(length + W / 5);
        Body(length, H / 2.1f, water ? H / 1.05f : H / 1.3f);
        if (s.tiles) {
            if (water) Tile(6, x + W / 2, y - H / 3.5f, W / 2, H / 2);
            else Tile(7, x + W / 1.5f, y - H / 3.1f, W, H / 2);
            return;
        }
        if (water) {
            const float xh = x + W / 2 + W / 5;
            s.Pen(1);
            s.Circle(xh, y, W / 3);
            s.Circle(xh, y + W / 2, W / 12);
            s.Circle(xh, y - W / 2, W / 12);
            s.Pen(3);
            s.Line(x + W / 2, y, x + W / 2 + 2 * (W / 5), y, kRed);
            s.Line(xh, y - W / 5, xh, y + W / 5, kRed);
            return;
        }
        const float xz = x + W / 2 + W / 1.2f;
        s.Pen(3);
        s.Line(xz - W / 7, y - W / 1.5f, xz - W / 7, y, kRed);
        s.LineOnTo(xz + W / 7, y - W / 3, kRed);
        s.LineOnTo(xz + W / 7, y + W / 2.5f, kRed);
        s.LineOnTo(xz + W / 3, y + W / 3.5f, kRed);
        s.Line(xz + W / 7, y + W / 2.5f, xz, y + W / 3.5f, kRed);
        s.Pen(1);
        // An axis line runs through the electric heater's body.
        s.LineBy(x + m + W / 5, y, 2 * W, 0, C);
    }
    void Fan()
    {
        Flange(0);
        Flange(2 * W);
        const float casing = x + m + W / 1.5f, outlet = casing + W / 1.2f;
        // The casing is W / 1.2 wide, and the slanted lines narrow it to the inlet flange and to
        // the outlet.
        s.BoxBy(casing, y - H / 2, W / 1.2f, H, C);
        s.Line(casing, y - H / 2, x + m + W / 5, y - H / 4, C);
        s.Line(casing, y + H / 2, x + m + W / 5, y + H / 4, C);
        s.LineBy(outlet, y + H / 2, W / 2, -H / 4, C);
        s.LineBy(outlet, y - H / 2, W / 2, H / 4, C);
        s.Pen(1);
        const bool towardsRight = s.AirToTheRight();
        if (s.tiles) return Tile(towardsRight ? 1 : 2, x + W / 1.7f, y - H / 4, W, H / 2);
        const float xf = x + W / 2 + W / 5, xe = x + W / 2 + W;
        const float wide = H / 7, narrow = H / 18;
        // The two lines converge in the air's direction: H / 7 apart where the air enters and H /
        // 18 where it leaves.
        const float a = towardsRight ? wide : narrow, b = towardsRight ? narrow : wide;
        s.Line(xf, y - a, xe, y - b);
        s.Line(xf, y + a, xe, y + b);
    }
    void Silencer()
    {
        // Option 1 shortens the body from 3W to 2.3W, so with W = 100 the right flange stands at
        // 250 instead of 320.
        const float k = s.Option(0) == 1 ? 2.3f : 3.0f;
        Flange(0);
        Flange(k * W + W / 5);
        Body(k * W, H / 2.5f, H / 1.2f);
        if (s.tiles) return Tile(11, x + m + W / 1.2f, y - H / 3.5f, W, H / 2);
        s.Pen(1);
        s.Hatch(true);
        // Two hatched strips H / 5 thick line the inside of the body. The second has a negative
        // height and is drawn upward from the bottom edge at y + 0.43H.
        s.BoxBy(x + m + W / 5, y - H / 2.5f, k * W, H / 5, C);
        s.BoxBy(x + m + W / 5, y - H / 2.5f + H / 1.2f, k * W, -H / 5, C);
    }
};

} // namespace

void DrawRoundSymbol(DuctSketch& s, float x)
{
    Piece p{s, x};
    switch (s.Code()) {
    case duct::kDamper:
        p.Damper(3);
        // With tiles set, the pictogram from Damper stands alone, without the blade lines drawn
        // here.
        if (s.tiles) return;
        s.Circle(x + p.m + s.W / 2.2f, s.Y, s.W / 12);
        s.LineBy(x + p.m + s.W / 3, s.T + s.H / 3, s.W / 4, s.H / 3, p.C);
        break;
    case duct::kReturnValve:
        // A return valve has the damper's outline with pictogram 14, and a blade drawn as two
        // lines opening from the axis.
        p.Damper(14);
        if (s.tiles) return;
        s.Circle(x + s.W / 2, s.Y, s.W / 10);
        s.LineBy(x + p.m + s.W / 3, s.Y, s.W / 4, s.H / 7, p.C);
        s.LineBy(x + p.m + s.W / 3, s.Y, s.W / 4, -s.H / 7, p.C);
        break;
    case duct::kFilter: p.Filter(); break;
    case duct::kHeater: p.Heater(); break;
    case duct::kFan:
    case duct::kFan6: p.Fan(); break;
    case duct::kSilencer: p.Silencer(); break;
    default: break;
    }
}

} // namespace qo
