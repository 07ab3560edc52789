#include "drawing/UnitSketch.h"

#include "numbers/Numbers.h"

namespace qo {

void UnitSketch::Take(int pos, float tierOffset)
{
    i = pos;
    const auto p = static_cast<std::size_t>(pos);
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

void UnitSketch::Tile(int number, float x, float y) { c.PaintPicture(TileName(number), x, y, T, T); }

void UnitSketch::PrintNumber(float v) { c.Print(PrintNum(v)); }

std::string TileName(int number) { return "ImageList5:" + std::to_string(number); }

} // namespace qo
