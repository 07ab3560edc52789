/*
 * Keeps the loaders' drawing, catalogue and property-window calls as no-ops, except for the
 * water-heater apply.
 */
#include "shell/ServiceStandIns.h"

#include "calc/DataCh.h"
#include "model/Settings.h"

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
    const Settings settings(m.view.settings);
    m.elements.ElmT1[e] = settings.HeaterAirIn().value;
    m.elements.ElmT2[e] = settings.HeaterAirOut().value;
    m.elements.ElmTw1[e] = settings.HeaterWaterIn().value;
    m.elements.ElmTw2[e] = settings.HeaterWaterOut().value;
    m.sections.ElmSetK[e] = 1;
    // The recalculation runs only after all four temperatures and the flag are stored, so it sees
    // the settings defaults.
    DataCh(m);
}

} // namespace qo
