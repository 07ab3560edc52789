#pragma once
// The wait of a two-stream compact run for the user's pick of its supply
// unit. It holds the toolbar, the input frame, the mounting and upper-side
// lists and the menus Print, Edit, Calculations and Options: every route to
// a change of the unit goes through one of them. A change that comes all the
// same (the invalidation) or a new unit ends the wait.
#include <cstdint>

#include "model/Model.h"

namespace qo {

// SupplyPick while a two-stream run waits for the supply variant's choice.
constexpr std::uint8_t kWaitingForPick = 255;

bool SupplyPickAwaited(const Model& m);

// Remembers whether each held control is enabled, then disables them all.
void HoldPickControls(Model& m);

// Gives each held control back the enabled state it had when held: a
// mounting list that the unit keeps fixed stays disabled.
void ReleasePickControls(Model& m);

// Ends a wait without a pick (the unit changed or another replaces it): the
// held controls get back their states and the run is over. Nothing when no
// run waits.
void EndSupplyPickWait(Model& m);

} // namespace qo
