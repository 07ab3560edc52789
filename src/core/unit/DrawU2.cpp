#include "unit/DrawU2.h"

#include "model/UnitFamily.h"
#include "unit/DamagedSections.h"
#include "unit/DuctLineLayout.h"
#include "unit/Layout.h"
#include "unit/UnitSpan.h"

namespace qo {

void DrawU2(Model& m)
{
    if (m.run.FormFill == 1) return;
    if (m.sections.LayoutOk == 0) ReLayout(m);
    // The length is the sections' own, also for a compact unit without a fan
    // section, which is drawn without dimensions.
    if (m.sections.NSec > 0 && !SectionCatalogueDamaged(m)) ShowOverallLength(m);
    ++m.view.main.Picture1Redraws;
}

void DrawU2vov(Model& m)
{
    // The mini supply unit is one fixed picture; its element list keeps no extents.
    if (Family(m) != UnitFamily::MiniSupply) LayDuctLine(m);
    ++m.view.main.Picture2Redraws;
}

void DrawU2vir(Model& m)
{
    LayDuctLine(m);
    ++m.view.main.Picture2Redraws;
}

void RedrawDuctLine(Model& m)
{
    switch (Traits(m).drawing) {
    case FamilyDrawing::RoundLine: DrawU2vir(m); break;
    case FamilyDrawing::RectangularLine: DrawU2vov(m); break;
    default: break;
    }
}

} // namespace qo
