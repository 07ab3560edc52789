#pragma once
// The fan data of a drive variant and the dynamic pressures the fan selections and the series charts work with.
#include <cstdint>
#include <string>

#include "model/Model.h"
#include "platform/Catalogue.h"

namespace qo {

// Loads drive variant `row` of `variants` ("EngineF" or "EngineD", found by
// its number) into the fan and motor data of circuit CurSide: the first
// "Fans" row of its fan model gives the limits, curves and FanMark (none:
// they stay), every row of its motor its values (the last one wins).
void FanDataLoad(Model& m, std::uint8_t row, Recordset* variants);

// The first "Fans" row of `model` into the limits and curves of circuit
// CurSide; false, the data staying, when the model has no row.
bool LoadFanRow(Model& m, const std::string& model);

// Every row of motor `number` in the motor table into the motor data of
// circuit CurSide (the last one wins).
void LoadMotorRow(Model& m, double number);

// Dynamic pressure, Pa, of air flow L (m3/h) in area F (m2) at 1.2 kg/m3;
// 0 for a zero area.
float Pdin(float L, float F);

} // namespace qo
