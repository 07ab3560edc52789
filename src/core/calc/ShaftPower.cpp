/*
 * Shaft power from air power and the curve's efficiency, against static or total pressure.
 */
#include "calc/ShaftPower.h"

#include "calc/DutyPoint.h"
#include "model/FanCurve.h"

namespace qo {

float ShaftPower(const Model& m, float L, float P)
{
    // For example, 36000 m3/h at 500 Pa gives 5 kW of air power.
    return L / 3600000 * P / KPD(m.circuits, m.circuits.CurSide, P, L);
}

float ShaftPowerTotal(const Model& m, float L, float P) { return ShaftPower(m, L, Pdin(L, m.unit.FanOutArea) + P); }

} // namespace qo
