#include "unit/StatusFamily.h"

#include "model/UnitFamily.h"
#include "platform/Cp1251.h"

namespace qo {

void ShowFamilyInStatus(Model& m)
{
    if (Family(m) == UnitFamily::Sectional) return;
    // The captions begin with a nine-character word ("Установки",
    // "Крышные  ") that the panel leaves out.
    const std::string caption = Utf8ToCp1251(m.view.main.mnuU.at(m.unit.UnitType).Caption);
    m.view.main.StatusBar1Panel[1] = " " + Cp1251ToUtf8(caption.size() > 9 ? caption.substr(9) : std::string());
}

} // namespace qo
