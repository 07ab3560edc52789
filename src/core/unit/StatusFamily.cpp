#include "unit/StatusFamily.h"

#include "model/UnitFamily.h"

namespace qo {

void ShowFamilyInStatus(Model& m)
{
    if (Family(m) == UnitFamily::Sectional) return;
    for (const MenuEntryState& entry : m.view.main.mnuU)
        if (entry.Checked) {
            m.view.main.StatusBar1Panel[1] = entry.Caption;
            return;
        }
}

} // namespace qo
