#include "sheets/SheetFrame.h"

#include "drawing/PaintUnit.h"
#include "platform/ViewCanvas.h"

namespace qo {

// The size of the main window's drawing box while a sheet pastes it, twips.
constexpr double kDrawingWidth = 15380, kDrawingHeight = 4710;

std::string OfficeLine(const Model& m, int edition)
{
    const auto& lines = m.unit.OfficeTxt;
    return lines.at(static_cast<std::size_t>(2 * edition)) + "; " + lines.at(static_cast<std::size_t>(2 * edition + 1));
}

void PasteUnitDrawing(const Model& m, Canvas& page, double x, double y)
{
    ViewCanvas box(page, UserRect{x, y, kDrawingWidth, kDrawingHeight}, ViewCanvas::ClearMode::KeepBelow);
    PaintUnit(m, box);
}

} // namespace qo
