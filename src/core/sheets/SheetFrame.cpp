/*
 * Draws the page-frame parts the sheets share: the office line wrapped to the room left, the rule
 * under the title, and the pasted unit drawing, duct-line surface, fan chart and logo. Each
 * picture draws through a ViewCanvas over its box that leaves the page beneath as it is; OnThePage
 * trims the duct and chart boxes to the page's right edge.
 */
#include "sheets/SheetFrame.h"

#include <algorithm>
#include <optional>
#include <string>

#include "charts/FanChartPainter.h"
#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"
#include "model/RunResults.h"
#include "sheets/TextWrap.h"

namespace qo {

void PrintOfficeLines(SheetWriter& w, const Model& m, int edition, double room)
{
    const auto& texts = m.unit.OfficeTxt;
    // Each edition has two office texts side by side, so edition 1 reads entries 2 and 3; at()
    // throws when the list is shorter.
    const std::string& first = texts.at(static_cast<std::size_t>(2 * edition));
    const std::string& second = texts.at(static_cast<std::size_t>(2 * edition + 1));
    Canvas& c = w.Target();
    const double left = c.CurrentX;
    const std::string joined = first + "; " + second;
    if (left + c.TextWidth(joined) <= room) {
        w.Text(joined).EndLine();
        return;
    }
    for (const std::string& text : {first + ";", second})
        for (const std::string& line : WrapText(c, text, room - left)) {
            // Every wrapped line starts back at the left x the office line began at.
            c.CurrentX = left;
            w.Text(line).EndLine();
        }
}

void TitleRule(SheetWriter& w)
{
    Canvas& c = w.Target();
    const double top = c.CurrentY;
    const double y = top + w.TH() / 4;
    c.Line(0, y, c.ScaleWidth() / 2, y, QbColor::Black);
    // Restoring y makes EndLine step from the rule's top, so the rule sits a quarter line into the
    // empty line.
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

void PasteLogo(Canvas& page, double x, double y, double width, double height)
{
    // On a page 11000 wide, a logo 2000 wide at x 10000 moves to 9000; a logo wider than the page
    // goes to 0.
    x = std::max(0.0, std::min(x, page.ScaleWidth() - width));
    y = std::max(0.0, std::min(y, page.ScaleHeight() - height));
    page.PaintPicture(kLogoPicture, x, y, width, height);
}

namespace {

// The box narrowed, in its own proportions, to end at the page's right edge.
std::optional<UserRect> OnThePage(const Canvas& page, const UserRect& box)
{
    const double width = std::min(box.width, page.ScaleWidth() - box.x);
    if (width <= 0 || box.width <= 0) return std::nullopt;
    // The height scales with the width: a box at x 5000, 7680 by 4710, on a page 11000 wide
    // becomes 6000 by about 3680.
    return UserRect{box.x, box.y, width, box.height * width / box.width};
}

} // namespace

double PasteDuctSurface(const Model& m, Canvas& page, const UserRect& box)
{
    const std::optional<UserRect> room = OnThePage(page, box);
    if (!room) return box.x + box.width;
    ViewCanvas drawing(page, *room, ViewCanvas::ClearMode::KeepBelow);
    PaintSheetDuctSurface(m, drawing);
    return drawing.DrawnLeft();
}

void PasteFanChart(const Model& m, Canvas& page, const UserRect& box)
{
    const std::optional<UserRect> room = OnThePage(page, box);
    if (!room || !SelectionShown(m) || !m.view.main.Picture3Chart.shown) return;
    ViewCanvas chart(page, *room, ViewCanvas::ClearMode::KeepBelow);
    PaintFanChart(chart, m.view.main.Picture3Chart);
}

} // namespace qo
