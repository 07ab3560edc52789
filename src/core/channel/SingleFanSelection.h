#pragma once
// Selection of the single-fan units: mini supply units (family 2, models
// 1..10) and roof fans (family 4, models 1..14). Every model whose fan meets
// the entered air flow (m3/h) and free pressure within the allowed flow
// deviation and throttling is listed; the scan holds AirFlow(0) in m3/s.
#include <cstdint>
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The listed catalogue rows, in catalogue order. The mini supply unit's
// element 1 is calculated first, and a model whose heater is smaller than
// the power it needs is skipped, and so is a model whose fan curve record
// the catalogue does not hold. The fan curve is the record CatData column 0
// names, the dynamic pressure that of the model's own size row. Writes
// VariantSize (the model's row), AirFlow(0), FreeP(0) of the last step and
// the line flags.
std::vector<std::uint8_t> SearchSingleFanModels(Model& m, Prompt& prompt);

} // namespace qo
