#include "project/StatusUnit.h"

#include "project/NameUst.h"

namespace qo {

void StatusUnit(Model& m)
{
    std::string& panel = m.view.main.StatusBar1Panel[1];
    const int family = m.unit.UnitType;
    if (m.run.CalcOk != 1) {
        if (family == 0) return;
        for (const MenuEntryState& entry : m.view.main.mnuU)
            if (entry.Checked) {
                panel = entry.Caption;
                return;
            }
        return;
    }
    switch (family) {
    case 0: NameUst(m); return;
    case 1: case 2: case 3: case 4: case 6: case 7: panel = m.view.main.List2.SelectedText(); return;
    default: return;
    }
}

} // namespace qo
