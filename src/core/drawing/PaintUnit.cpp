#include "drawing/PaintUnit.h"

#include "drawing/CompactDrawing.h"
#include "drawing/DrawingFit.h"
#include "drawing/Gabarit.h"
#include "drawing/SectionalDrawing.h"

namespace qo {

namespace {

constexpr int kTileEdition = 5; // the edition drawn in the tile style

UnitView ViewOf(const Model& m)
{
    if (m.unit.UnitType == 0) return UnitView::Sectional;
    return m.view.main.Combo6.ListIndex == 1 ? UnitView::CompactBottom : UnitView::CompactSide;
}

} // namespace

bool PaintUnit(const Model& m, Canvas& c)
{
    const bool drawn = m.unit.UnitType == 0 || m.unit.UnitType == 8;
    if (m.run.FormFill == 1 || !drawn || m.sections.NSec == 0) return false;
    const UnitView view = ViewOf(m);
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

} // namespace qo
