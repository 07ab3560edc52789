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

// Whether the unit's two-tier section is the reserve fan, which carries the
// supply air flow: the exhaust side then takes the supply's flow.
bool ReserveFanCarriesTheSupply(const Model& m);

// Side s takes the flow the unit's composition gives it (the reserve fan
// carries the supply flow): written into its box as EnterAirFlow writes
// it, and the box's number is the side's required and working flow while a
// project file is read too, so that the box never shows another flow than
// the one the run and the file use.
void FollowAirFlow(Model& m, int s, float flow);

} // namespace qo
