#include "project/StatusUnit.h"

#include "model/UnitFamily.h"
#include "project/NameUst.h"
#include "unit/StatusFamily.h"

namespace qo {

void StatusUnit(Model& m)
{
    if (m.run.CalcOk != 1) {
        ShowFamilyInStatus(m);
        return;
    }
    switch (Family(m)) {
    case UnitFamily::Sectional: NameUst(m); return;
    case UnitFamily::Monoblock: case UnitFamily::MiniSupply: case UnitFamily::RectangularLine:
    case UnitFamily::RoofFan: case UnitFamily::SecondRectangularLine: case UnitFamily::RoundLine:
        m.view.main.StatusBar1Panel[1] = m.view.main.List2.SelectedText();
        return;
    case UnitFamily::AxialFan: case UnitFamily::Compact: return;
    }
}

} // namespace qo
