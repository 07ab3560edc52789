#pragma once
// Base temperature efficiency of a plate recuperator from its design
// conditions, and the message of the recuperator field editors.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Efficiency E, %, for outdoor air tOut (degC), exhaust air tExh (degC) and
// exhaust relative humidity phi (%). E is 0 above 0 degC outdoors or outside
// 10..40 degC exhaust; below -30 degC outdoors the grid is extrapolated.
void KPDrecH(float tOut, float tExh, std::uint8_t phi, float& E);

// "Ошибка в параметрах рекуператора/регенератора или увлажнителя!" in the
// current language.
void MsgRecupErr(const Model& m, Prompt& prompt);

} // namespace qo
