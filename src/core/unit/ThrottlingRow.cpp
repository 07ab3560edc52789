/*
 * Sets only visibility. A circuit's box shows when its ThrP is non-zero, the second box only with
 * TwoTier 1, and the caption shows with either box; other families return untouched.
 */
#include "unit/ThrottlingRow.h"

#include "model/UnitFamily.h"

namespace qo {

void ShowThrottlingRow(Model& m, bool directDrive)
{
    if (Family(m) != UnitFamily::Sectional) return;
    MainWindowState& main = m.view.main;
    const auto& thrP = m.circuits.ThrP;
    main.Text12[0].Visible = directDrive && thrP[0] != 0;
    main.Text12[1].Visible = directDrive && thrP[1] != 0 && m.sections.TwoTier == 1;
    main.Label16.Visible = directDrive && (thrP[0] != 0 || thrP[1] != 0);
}

} // namespace qo
