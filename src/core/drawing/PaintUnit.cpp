#include "drawing/PaintUnit.h"

#include "drawing/CompactDrawing.h"
#include "drawing/DrawingFit.h"
#include "drawing/Gabarit.h"
#include "drawing/SectionalDrawing.h"
#include "model/UnitFamily.h"

namespace qo {

namespace {

constexpr int kTileEdition = 5; // the edition drawn in the tile style

// Fits, clears and draws one view with its dimensions.
bool PaintView(const Model& m, Canvas& c, UnitView view)
{
    const ViewFrame& frame = FrameOf(view);
    FitDrawing(m, c, frame);
    c.Clear();
    c.ForeColor = QbColor::Black;
    UnitSketch s(m, c);
    s.view = view;
    s.tiles = m.unit.OfficeIdx == kTileEdition;
    s.inset = frame.inset;
    s.baseY = frame.baseY;
    if (view == UnitView::Sectional) DrawSectionalUnit(s);
    else if (!DrawCompactUnit(s)) return true;
    DrawGabarit(s);
    return true;
}

} // namespace

bool PaintUnit(const Model& m, Canvas& c)
{
    if (m.run.FormFill == 1 || m.sections.NSec == 0) return false;
    if (Family(m) == UnitFamily::Compact) return DrawU2JXO(m, c);
    if (Family(m) != UnitFamily::Sectional) return false;
    return PaintView(m, c, UnitView::Sectional);
}

bool DrawU2JXO(const Model& m, Canvas& c)
{
    if (m.view.main.Combo6.ListIndex == 1) return DrawU2JXOBottom(m, c);
    return PaintView(m, c, UnitView::CompactSide);
}

bool DrawU2JXOBottom(const Model& m, Canvas& c) { return PaintView(m, c, UnitView::CompactBottom); }

} // namespace qo
