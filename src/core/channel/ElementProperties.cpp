#include "channel/ElementProperties.h"

#include "numbers/Numbers.h"
#include "unit/DataCh.h"

namespace qo {

void frmPropVOV_Unload(Model&) {}
void ReloadPropVOV(Model&) {}
void ElmtPropRestore(Model&) {}

void frmPropVOV_WaterHeaterApply(Model& m)
{
    const int e = m.sections.CurSec;
    m.elements.ElmT1[e] = static_cast<float>(Val(m.view.settings.Text2));
    m.elements.ElmT2[e] = static_cast<float>(Val(m.view.settings.Text5));
    m.elements.ElmTw1[e] = static_cast<float>(Val(m.view.settings.Text7));
    m.elements.ElmTw2[e] = static_cast<float>(Val(m.view.settings.Text6));
    m.sections.ElmSetK[e] = 1;
    DataCh(m);
}

} // namespace qo
