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

void UnitSketch::Tile(int number, float x, float y)
{
    const float room = L - inset;
    if (L <= 0 || room >= T) {
        c.PaintPicture(TileName(number), x, y, T, T);
        return;
    }
    const float size = std::max(room, 0.0f);
    const float left = std::clamp(x, x1 + inset, x1 + L - size);
    c.PaintPicture(TileName(number), left, y + (T - size) / 2, size, size);
}

std::string TileName(int number) { return "ImageList5:" + std::to_string(number); }

} // namespace qo
