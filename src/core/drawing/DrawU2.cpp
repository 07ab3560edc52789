/*
 * Sets the drawing base line DrawY0 by unit type, re-laying out stale sectional units, then calls
 * the repaint callback when set.
 */
#include "drawing/DrawU2.h"

#include "unit/Layout.h"

namespace qo {

void DrawU2(Model& m)
{
    if (m.FormFill == 1) return;
    if (m.UnitType == 8) {
        m.DrawY0 = m.Combo6.ListIndex == 1 ? 450.0f : 471.0f;
    } else {
        if (m.LayoutOk == 0) ReLayout(m);
        m.DrawY0 = 1000.0f;
    }
    if (m.RepaintUnit) m.RepaintUnit();
}

} // namespace qo
