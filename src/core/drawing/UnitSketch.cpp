/*
 * Holds the per-section state of a unit drawing and places tiles. Take reads the position's bounds
 * through SketchAt, which throws before any array is read, then SetRow derives the row's top y0
 * and middle yc from baseY and the tier offset.
 */
#include "drawing/UnitSketch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qo {

std::size_t SketchAt(int pos)
{
    // The shortest per-position arrays hold positions 0..20.
    constexpr int kLastPosition = 20;
    if (pos < 0 || pos > kLastPosition) throw std::out_of_range("position " + std::to_string(pos));
    return static_cast<std::size_t>(pos);
}

bool ReadableSize(const Canvas& c) { return std::abs(c.DeviceY(c.TextHeight()) - c.DeviceY(0)) >= kLeastTextPixels; }

void UnitSketch::Take(int pos, float tierOffset)
{
    i = pos;
    const std::size_t p = SketchAt(pos);
    x1 = m.sections.SecX1[p];
    x2 = m.sections.SecX2[p];
    L = m.sections.SecL[p];
    // In the bottom view the section's width takes the place of its height.
    H = view == UnitView::CompactBottom ? m.sections.SecW[p] : m.sections.SecH[p];
    outline = pos == selected ? kRed : kBlack;
    SetRow(tierOffset);
}

void UnitSketch::SetRow(float tierOffset)
{
    d = tierOffset;
    y0 = baseY + d;
    yc = y0 + H / 2;
}

namespace {

// The user length that stands kLeastTilePixels on the surface along both axes.
float LeastTileSide(const Canvas& c)
{
    const double perUnit = std::min(std::abs(c.DeviceX(1) - c.DeviceX(0)), std::abs(c.DeviceY(1) - c.DeviceY(0)));
    // A zero scale gives 0, which leaves the tile at T.
    return perUnit > 0 ? static_cast<float>(kLeastTilePixels / perUnit) : 0.0f;
}

} // namespace

void UnitSketch::Tile(int number, float x, float y)
{
    const float side = std::max(T, LeastTileSide(c));
    const float room = std::min(L - inset, H);
    if (L <= 0 || (side == T && room >= T)) {
        c.PaintPicture(TileName(number), x, y, T, T);
        return;
    }
    // Grown or shrunk about the tile's middle row, and kept within the casing.
    const float size = std::clamp(room, 0.0f, side);
    const float left = std::clamp(x, x1 + inset, x1 + L - size);
    c.PaintPicture(TileName(number), left, y + (T - size) / 2, size, size);
}

std::string TileName(int number) { return "ImageList5:" + std::to_string(number); }

} // namespace qo
