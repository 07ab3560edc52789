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
    const int e = m.CurSec;
    m.ElmT1[e] = static_cast<float>(Val(m.Nastr.Text2));
    m.ElmT2[e] = static_cast<float>(Val(m.Nastr.Text5));
    m.ElmTw1[e] = static_cast<float>(Val(m.Nastr.Text7));
    m.ElmTw2[e] = static_cast<float>(Val(m.Nastr.Text6));
    m.ElmSetK[e] = 1;
    DataCh(m);
}

} // namespace qo
