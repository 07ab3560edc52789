#pragma once
// The required air flow of a side as its air-flow box holds it.
#include <string>

#include "model/Model.h"

namespace qo {

// What a change of side s's air-flow box runs: unless a project file is
// being read, the results are invalidated and the box's number (when it is
// one) becomes the side's required and working air flow.
void AirFlowChanged(Model& m, int s);

// Writes `text` into side s's air-flow box, without the blanks a number box
// does not keep ("2 500" as "2500"); when that changes the box, the change
// runs as above.
void EnterAirFlow(Model& m, int s, const std::string& text);

} // namespace qo
