/*
 * Chooses one view by unit family and paints it: a sectional unit gets its side view, and a
 * compact unit gets its side view or, through DrawU2JXO, its bottom view. PaintView fits the
 * canvas first, so the unit drawing and DrawGabarit both work in the fitted scale on one shared
 * UnitSketch.
 */
#include "drawing/PaintUnit.h"

#include "drawing/CompactDrawing.h"
#include "drawing/DrawingFit.h"
#include "drawing/Gabarit.h"
#include "drawing/SectionalDrawing.h"
#include "drawing/UnitSketch.h"
#include "model/UnitFamily.h"
#include "unit/DamagedSections.h"

namespace qo {

namespace {

// Fits, clears and draws one view with its dimensions.
bool PaintView(const Model& m, Canvas& c, UnitView view, SelectionMark mark)
{
    const ViewFrame& frame = FrameOf(view);
    FitDrawing(m, c, view);
    c.Clear();
    c.ForeColor = QbColor::Black;
    UnitSketch s(m, c);
    // A selected value of 0 leaves every section without the selection outline.
    if (mark == SelectionMark::Hidden) s.selected = 0;
    s.view = view;
    s.tiles = m.unit.OfficeIdx == kTileEdition;
    s.inset = frame.inset;
    s.baseY = frame.baseY;
    if (view == UnitView::Sectional) DrawSectionalUnit(s);
    else if (!DrawCompactUnit(s)) return true;
    // DrawGabarit reads the end and top element marks that the unit drawing left in s, so it has
    // to run after the unit drawing.
    DrawGabarit(s);
    return true;
}

} // namespace

bool PaintUnit(const Model& m, Canvas& c, SelectionMark mark)
{
    if (m.run.FormFill == 1 || m.sections.NSec == 0 || SectionCatalogueDamaged(m)) return false;
    if (Family(m) == UnitFamily::Compact) return DrawU2JXO(m, c, mark);
    if (Family(m) != UnitFamily::Sectional) return false;
    return PaintView(m, c, UnitView::Sectional, mark);
}

bool DrawU2JXO(const Model& m, Canvas& c, SelectionMark mark)
{
    // List index 1 of Combo6 picks the bottom view.
    if (m.view.main.Combo6.ListIndex == 1) return DrawU2JXOBottom(m, c, mark);
    return PaintView(m, c, UnitView::CompactSide, mark);
}

bool DrawU2JXOBottom(const Model& m, Canvas& c, SelectionMark mark)
{
    return PaintView(m, c, UnitView::CompactBottom, mark);
}

} // namespace qo
