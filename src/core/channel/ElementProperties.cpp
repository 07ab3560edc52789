/*
 * Writes the settings' heater air and water temperatures into the element at CurSec, marks the
 * element applied through ElmSetK and then calls DataCh.
 */
#include "channel/ElementProperties.h"

#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "unit/DataCh.h"

namespace qo {

void frmPropVOV_Unload(Model&) {}
void ReloadPropVOV(Model&) {}
void ElmtPropRestore(Model&) {}

void frmPropVOV_WaterHeaterApply(Model& m)
{
    const int e = m.sections.CurSec;
    const Settings settings(m.view.settings);
    m.elements.ElmT1[e] = settings.HeaterAirIn().value;
    m.elements.ElmT2[e] = settings.HeaterAirOut().value;
    m.elements.ElmTw1[e] = settings.HeaterWaterIn().value;
    m.elements.ElmTw2[e] = settings.HeaterWaterOut().value;
    m.sections.ElmSetK[e] = 1;
    DataCh(m);
}

} // namespace qo
