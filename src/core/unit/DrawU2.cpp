#include "unit/DrawU2.h"

#include "unit/Layout.h"

namespace qo {

void DrawU2(Model& m)
{
    if (m.run.FormFill == 1) return;
    if (Family(m) == UnitFamily::Compact) {
        m.view.main.DrawY0 = m.view.main.Combo6.ListIndex == 1 ? 450.0f : 471.0f;
    } else {
        if (m.sections.LayoutOk == 0) ReLayout(m);
        m.view.main.DrawY0 = 1000.0f;
    }
    ++m.view.main.Picture1Redraws;
}

void DrawU2vov(Model& m) { ++m.view.main.Picture2Redraws; }

void DrawU2vir(Model& m) { ++m.view.main.Picture2Redraws; }

} // namespace qo
