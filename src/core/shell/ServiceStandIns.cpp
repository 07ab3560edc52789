#include "shell/ServiceStandIns.h"

#include "calc/DataCh.h"
#include "model/Numbers.h"

namespace qo {

void DrawU2vov(Model&) {}
void DrawU2vir(Model&) {}

void FanChartVOV(Model&) {}
void FanChartCOQ(Model&) {}
void FanChartDY(Model&) {}
void FanChartJXO(Model&) {}

void frmPropVOV_Unload(Model&) {}
void ElmtPropRestore(Model&) {}

void frmPropVOV_WaterHeaterApply(Model& m)
{
    // The window takes the default heater conditions from the settings.
    const int e = m.sections.CurSec;
    m.elements.ElmT1[e] = static_cast<float>(Val(m.view.settings.Text2));
    m.elements.ElmT2[e] = static_cast<float>(Val(m.view.settings.Text5));
    m.elements.ElmTw1[e] = static_cast<float>(Val(m.view.settings.Text7));
    m.elements.ElmTw2[e] = static_cast<float>(Val(m.view.settings.Text6));
    m.sections.ElmSetK[e] = 1;
    DataCh(m);
}

} // namespace qo
