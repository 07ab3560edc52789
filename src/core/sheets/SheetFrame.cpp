#include "sheets/SheetFrame.h"

#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"

namespace qo {

std::string OfficeLine(const Model& m, int edition)
{
    const auto& lines = m.unit.OfficeTxt;
    return lines.at(static_cast<std::size_t>(2 * edition)) + "; " + lines.at(static_cast<std::size_t>(2 * edition + 1));
}

void TitleRule(SheetWriter& w)
{
    Canvas& c = w.Target();
    const double top = c.CurrentY;
    const double y = top + w.TH() / 4;
    c.Line(0, y, c.ScaleWidth() / 2, y, QbColor::Black);
    c.CurrentY = top;
    w.EndLine();
}

DrawnExtent PasteUnitDrawing(const Model& m, Canvas& page, const UserRect& box)
{
    ViewCanvas view(page, box, ViewCanvas::ClearMode::KeepBelow);
    PaintUnit(m, view, SelectionMark::Hidden);
    return DrawnExtent{view.DrawnTop(), view.DrawnRight()};
}

void PaintSheetDuctSurface(const Model& m, Canvas& picture)
{
    PaintDuctSurface(m, picture, FittedDuctScale(m, kSheetDuctScale), SelectionMark::Hidden);
}

} // namespace qo
