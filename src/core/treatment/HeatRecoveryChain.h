#pragma once
// Heat recovery in the air-treatment chain: the temperature efficiency of
// plate recuperators (models A: codes 42, 43; C: codes 55, 56) and rotary
// regenerators (model B: code 44), the supply air temperature after the
// section and the heat transferred.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// Heat-recovery element e of the section at position i. From the entered
// flows' ratio, the supply face velocity, the unit size and the element's
// air conditions (ElmT1 outdoor, ElmT2 exhaust degC, ElmRH2 exhaust %) sets
// ElmEff (%), ElmTw1 (supply air after the section, degC), view.props.TCarry and
// the labels of efficiency, outlet temperature and heat transferred (kW).
// Returns 6 when the flow ratio or the conditions are out of range (the
// element's previous results stay) or the efficiency model gives 0; else 0.
std::uint8_t HeatRecovery(Model& m, std::uint8_t i, std::uint8_t e);

// The efficiency (%) of a plate recuperator at one node of its fitted
// curves: outdoor air t1 (-30, -15 or 0 degC), exhaust air t2 (10, 15, 25 or
// 40 degC) and exhaust humidity phi (%); 0 for a pair that is no node.
float PlateRecuperatorNode(float t1, float t2, std::uint8_t phi);

} // namespace qo
