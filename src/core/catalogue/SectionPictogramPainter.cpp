/*
 * Paints a catalogue section's pictogram in a fixed square of kPictogramUnits units. The casing
 * outline comes first with the thick pen, then one symbol per element with the thinner pen, each
 * in its own cell. CasingOf chooses the casing from the pictogram's tier flags, CellOf splits it
 * into cells, and DrawSymbol sends each symbol to its drawing routine, which draws only within the
 * rectangle it is given.
 */
#include "catalogue/SectionPictogramPainter.h"

#include <algorithm>

namespace qo {
namespace {

// A rectangle of the pictogram's square.
struct Rect {
    double left, top, width, height;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    double CentreX() const { return left + width / 2; }
    double CentreY() const { return top + height / 2; }
    // Shrinks each side by its own amount; e.g. a 100-wide rectangle inset by 6 on the left and
    // right is 88 wide, starting at left + 6.
    Rect Inset(double l, double t, double r, double b) const
    {
        return {left + l, top + t, width - l - r, height - t - b};
    }
};

constexpr int kCasingPen = 3;
constexpr int kSymbolPen = 2;
constexpr double kMargin = 20;
constexpr double kCellInset = 6;
constexpr double kDropRadius = 5;

void DrawFilter(Canvas& c, const Rect& r)
{
    constexpr int teeth = 6;
    // The zigzag starts on the top edge at 30% of the width. Each Line continues from the current
    // point, so the teeth alternate between 70% (odd k) and 30% (even k) and reach the bottom edge
    // at k = teeth.
    c.CurrentX = r.left + r.width * 0.3;
    c.CurrentY = r.top;
    for (int k = 1; k <= teeth; ++k)
        c.Line(c.CurrentX, c.CurrentY, r.left + r.width * (k % 2 ? 0.7 : 0.3), r.top + r.height * k / teeth,
               kPictogramLine);
}

void DrawCoil(Canvas& c, const Rect& r, Colour colour, bool plus, bool freon)
{
    // A box narrowed by 20% of the width on each side, crossed by one diagonal. Below the centre
    // is a minus sign, which becomes a plus for the heater. Above the centre is a circle for the
    // freon cooler.
    const double inset = r.width * 0.2;
    c.Box(r.left + inset, r.top, r.Right() - inset, r.Bottom(), colour, BoxKind::Outline);
    c.Line(r.left + inset, r.Bottom(), r.Right() - inset, r.top, colour);
    const double s = r.width * 0.12;
    const double signY = r.CentreY() + r.height * 0.3;
    c.Line(r.CentreX() - s, signY, r.CentreX() + s, signY, colour);
    if (plus) c.Line(r.CentreX(), signY - s, r.CentreX(), signY + s, colour);
    if (freon) c.Circle(r.CentreX(), r.CentreY() - r.height * 0.3, s, colour);
}

void DrawFan(Canvas& c, const Rect& r)
{
    // The 0.4 factor keeps the circle inside the cell whichever side is shorter. The blade's last
    // two Lines chain from the current point back to the first corner, which closes the triangle.
    const double radius = std::min(r.width, r.height) * 0.4;
    const double x = r.CentreX(), y = r.CentreY();
    c.Circle(x, y, radius, kPictogramLine);
    // The blade: a triangle pointing in the air direction.
    c.Line(x - radius * 0.6, y - radius * 0.6, x + radius * 0.7, y, kPictogramLine);
    c.Line(c.CurrentX, c.CurrentY, x - radius * 0.6, y + radius * 0.6, kPictogramLine);
    c.Line(c.CurrentX, c.CurrentY, x - radius * 0.6, y - radius * 0.6, kPictogramLine);
}

void DrawSilencer(Canvas& c, const Rect& r)
{
    for (int k = 1; k <= 3; ++k) {
        // Three baffles at a quarter, a half and three quarters of the width, each 12% of the
        // width wide and 80% of the height high.
        const double x = r.left + r.width * k / 4;
        c.Box(x - r.width * 0.06, r.top + r.height * 0.1, x + r.width * 0.06, r.top + r.height * 0.9,
              kPictogramLine, BoxKind::Outline);
    }
}

void DrawMixing(Canvas& c, const Rect& r)
{
    // A horizontal line through the centre, an inflow line from the top edge down to it, and an
    // arrowhead at the right end.
    const double y = r.CentreY();
    c.Line(r.left, y, r.Right(), y, kPictogramLine);
    c.Line(r.CentreX(), r.top, r.CentreX(), y, kPictogramLine);
    c.Line(r.Right() - r.width * 0.15, y - r.height * 0.08, r.Right(), y, kPictogramLine);
    c.Line(r.Right() - r.width * 0.15, y + r.height * 0.08, r.Right(), y, kPictogramLine);
}

void DrawRecuperator(Canvas& c, const Rect& r, bool rotor)
{
    // A square with side 0.8 of the shorter side, centred. The rotor draws the circle inscribed in
    // that square instead of the box, and both are crossed by the two diagonals.
    const double half = std::min(r.width, r.height) * 0.4;
    const double x1 = r.CentreX() - half, y1 = r.CentreY() - half;
    const double x2 = r.CentreX() + half, y2 = r.CentreY() + half;
    if (rotor) c.Circle(r.CentreX(), r.CentreY(), half, kPictogramLine);
    else c.Box(x1, y1, x2, y2, kPictogramLine, BoxKind::Outline);
    c.Line(x1, y1, x2, y2, kPictogramLine);
    c.Line(x1, y2, x2, y1, kPictogramLine);
}

void DrawHumidifier(Canvas& c, const Rect& r)
{
    // Three solid drops at a quarter, a half and three quarters of the height. The fill goes back
    // to its default afterwards, as PaintSectionPictogram had set it.
    c.fill = {FillPattern::Solid, kPictogramCold};
    for (int k = 0; k < 3; ++k) c.Circle(r.CentreX(), r.top + r.height * (k + 1) / 4, kDropRadius, kPictogramCold);
    c.fill = {};
}

void DrawDamper(Canvas& c, const Rect& r)
{
    for (int k = 1; k <= 4; ++k) {
        // Four slanted blades at each fifth of the height, spanning the middle 40% of the width.
        const double y = r.top + r.height * k / 5;
        c.Line(r.left + r.width * 0.3, y - r.height * 0.06, r.Right() - r.width * 0.3, y + r.height * 0.06,
               kPictogramLine);
    }
}

void DrawSymbol(Canvas& c, Symbol s, const Rect& r)
{
    switch (s) {
    case Symbol::Filter: DrawFilter(c, r); break;
    case Symbol::Heater: DrawCoil(c, r, kPictogramHot, true, false); break;
    case Symbol::WaterCooler: DrawCoil(c, r, kPictogramCold, false, false); break;
    case Symbol::FreonCooler: DrawCoil(c, r, kPictogramCold, false, true); break;
    case Symbol::Fan: DrawFan(c, r); break;
    case Symbol::Silencer: DrawSilencer(c, r); break;
    case Symbol::Mixing: DrawMixing(c, r); break;
    case Symbol::Recuperator: DrawRecuperator(c, r, false); break;
    case Symbol::Rotor: DrawRecuperator(c, r, true); break;
    case Symbol::Humidifier: DrawHumidifier(c, r); break;
    case Symbol::Damper: DrawDamper(c, r); break;
    // Empty draws nothing, leaving only the casing.
    case Symbol::Empty: break;
    }
}

// One tier is the lower half of a two-tier casing; the upper tier its upper half.
Rect CasingOf(const Pictogram& p)
{
    // With 250 units and kMargin 20, full is 210. A two-tier casing is 105 wide and 210 high, at
    // left 72.5. A one-tier casing is 210 wide and 105 high, at top 20 for the upper tier and 72.5
    // otherwise.
    const double full = kPictogramUnits - 2 * kMargin;
    if (p.twoTier) return {kMargin + full / 4, kMargin, full / 2, full};
    return {kMargin, p.upperTier ? kMargin : kMargin + full / 4, full, full / 2};
}

// The cell of symbol k of n: side by side in one tier, one above the other
// in a two-tier casing.
Rect CellOf(const Pictogram& p, const Rect& casing, int k, int n)
{
    // In a two-tier casing, k 0 takes the upper half and every k above 0 the lower half, each 3
    // units clear of the middle line. In one tier the inset width is split evenly; e.g. a 210-wide
    // casing with 3 symbols gives 66-wide cells at left 26, 92 and 158.
    Rect cell = casing.Inset(kCellInset, kCellInset, kCellInset, kCellInset);
    if (p.twoTier) {
        cell.height = cell.height / 2 - 3;
        if (k > 0) cell.top = casing.CentreY() + 3;
    } else {
        cell.width /= n;
        cell.left = casing.left + kCellInset + k * cell.width;
    }
    return cell;
}

} // namespace

void PaintSectionPictogram(Canvas& c, const Pictogram& p, Rgb background)
{
    // Background and scale are set before anything is drawn, so every coordinate below is in
    // pictogram units.
    c.BackColor = Colour{background.r, background.g, background.b};
    c.Clear();
    c.Scale(0, 0, kPictogramUnits, kPictogramUnits);
    c.fill = {};
    c.pen = {kCasingPen, LineStyle::Solid};
    const Rect casing = CasingOf(p);
    c.Box(casing.left, casing.top, casing.Right(), casing.Bottom(), kPictogramCasing, BoxKind::Outline);
    if (p.twoTier) c.Line(casing.left, casing.CentreY(), casing.Right(), casing.CentreY(), kPictogramCasing);

    c.pen = {kSymbolPen, LineStyle::Solid};
    const int n = static_cast<int>(p.symbols.size());
    for (int k = 0; k < n; ++k) DrawSymbol(c, p.symbols[static_cast<std::size_t>(k)], CellOf(p, casing, k, n));
    // A two-tier section of one element shows it in both tiers.
    if (p.twoTier && n == 1)
        DrawSymbol(c, p.symbols.front(), casing.Inset(kCellInset, casing.height / 2 + 3, kCellInset, kCellInset));
}

} // namespace qo
