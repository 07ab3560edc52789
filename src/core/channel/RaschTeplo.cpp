#include "channel/RaschTeplo.h"

namespace qo {

float ElementAirFlowM3s(float dutyFlowM3s, float enteredFlowM3h)
{
    return dutyFlowM3s * 3600 < enteredFlowM3h ? enteredFlowM3h / 3600 : dutyFlowM3s;
}

void RaschTeplo(Model& m, Prompt&)
{
    m.series.DutyL = ElementAirFlowM3s(m.series.DutyL, m.circuits.AirFlowIn[0]);
}

} // namespace qo
