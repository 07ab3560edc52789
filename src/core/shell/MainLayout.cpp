/*
 * Places the main window's drawings, panel and grids in a given area, and redraws the current
 * family's unit picture and fan chart. FitMainWindow writes every rectangle through Assign, which
 * drops negative widths and heights, so a rectangle keeps its last size when the area is too
 * small. The panel's height is taken from where the drawings start, and the grids' heights from
 * the panel's, so the order of the assignments matters.
 */
#include "shell/MainLayout.h"

#include <algorithm>
#include <utility>

#include "unit/DrawU2.h"
#include "charts/SeriesCatalogues.h"

namespace qo {
namespace {

enum class Side { Left, Top, Width, Height };

void Assign(Rect& r, Side side, double value)
{
    switch (side) {
    case Side::Left: r.Left = value; break;
    case Side::Top: r.Top = value; break;
    case Side::Width:
        if (value >= 0) r.Width = value;
        break;
    case Side::Height:
        if (value >= 0) r.Height = value;
        break;
    }
}

} // namespace

// The smallest height in which the toolbar, the panel's least height and kLeastDrawingHeight fit
// stacked.
double LeastWindowHeight(const WindowArea& a)
{
    return a.ToolbarHeight + a.LeastPanelHeight + kLeastDrawingHeight;
}

void FitMainWindow(const WindowArea& a, int prnMode, MainPlacement& c)
{
    // The drawings start halfway down, or below the panel when it needs more.
    const double panelBottom = a.ToolbarHeight + a.LeastPanelHeight;
    // With H 6000, toolbar 400 and least panel 3000, the panel ends at 3400, past the halfway mark
    // of 3000, so the drawings start at 3400 and are 2600 high. A least panel of 0 always gives
    // H/2.
    const double drawingsTop = a.LeastPanelHeight > 0 && panelBottom > a.H / 2 ? panelBottom : a.H / 2;
    Assign(c.Picture1, Side::Left, a.L);
    Assign(c.Picture1, Side::Width, a.W);
    Assign(c.Picture1, Side::Top, drawingsTop);
    Assign(c.Picture1, Side::Height, a.H - drawingsTop);

    Assign(c.Image1, Side::Left, a.W - a.LogoWidth);
    Assign(c.Image1, Side::Top, a.T);

    Assign(c.Frame1, Side::Top, a.ToolbarHeight);
    // Picture1.Top was just set to drawingsTop, so the panel fills the gap between the toolbar and
    // the drawings.
    Assign(c.Frame1, Side::Height, c.Picture1.Top - a.ToolbarHeight);
    Assign(c.Frame1, Side::Width, a.W);

    const Rect frame = c.Frame1;
    // The upper grid takes 64% of the panel height and the lower one, starting at its bottom edge,
    // 34%. Each keeps its own Left and widens to the panel's right edge.
    Assign(c.MSFlexGrid1, Side::Height, 0.64 * frame.Height);
    Assign(c.MSFlexGrid1, Side::Width, frame.Width - c.MSFlexGrid1.Left);
    Assign(c.MSFlexGrid2, Side::Top, c.MSFlexGrid1.Top + c.MSFlexGrid1.Height);
    Assign(c.MSFlexGrid2, Side::Height, 0.34 * frame.Height);
    Assign(c.MSFlexGrid2, Side::Width, frame.Width - c.MSFlexGrid2.Left);

    // The panel cuts what reaches below its edge: the label ends there.
    Assign(c.Label4, Side::Height, std::min(0.5 * (c.Picture1.Top - c.Label4.Top), c.Frame1.Height - c.Label4.Top));

    // In print mode 1 the two half-width pictures stay where they are.
    if (prnMode == 1) return;
    const std::pair<Rect*, double> halves[] = {{&c.Picture2, a.L}, {&c.Picture3, a.W / 2}};
    for (const auto& [picture, left] : halves) {
        Assign(*picture, Side::Left, left);
        Assign(*picture, Side::Width, a.W / 2);
        Assign(*picture, Side::Top, drawingsTop);
        Assign(*picture, Side::Height, a.H - drawingsTop);
    }
}

void RedrawFamily(Model& m, int variantRow)
{
    switch (Family(m)) {
    case UnitFamily::Compact:
        // Variant rows count from 1 and VariantIdx from 0, so row 1 chooses variant 0.
        m.view.main.VariantIdx = static_cast<std::int16_t>(variantRow - 1);
        [[fallthrough]];
    case UnitFamily::Sectional:
        DrawU2(m);
        DrawU2(m);
        return;
    case UnitFamily::Monoblock:
    case UnitFamily::MiniSupply:
    case UnitFamily::RectangularLine:
    case UnitFamily::SecondRectangularLine:
    case UnitFamily::RoundLine:
        // The family's drawing trait, not the case reached, picks the round or the rectangular
        // duct drawing.
        if (Traits(m).drawing == FamilyDrawing::RoundLine) DrawU2vir(m);
        else DrawU2vov(m);
        if (SelectionShown(m)) {
            // The fan chart follows the variant highlighted in List2. Without a shown selection,
            // the chart of an earlier run is erased.
            m.view.main.VariantIdx = static_cast<std::int16_t>(m.view.main.List2.ListIndex);
            FanDraw(m);
        } else {
            EraseFanChart(m);
        }
        return;
    case UnitFamily::RoofFan:
        RoofFanPicture(m);
        m.view.main.Picture3BackColor = QbColor::Blue;
        // Only a calculated fan has a chart: the variant of an earlier run
        // is not the unit shown.
        if (SelectionShown(m)) FanDraw(m);
        else EraseFanChart(m);
        return;
    // The axial fans have no picture to redraw.
    default: return;
    }
}

} // namespace qo
