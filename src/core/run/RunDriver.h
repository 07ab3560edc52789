#pragma once
// The Run command: one calculation of the current unit, from the inputs on
// the screen to a result or a stop message.
#include <cstdint>
#include <functional>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

enum class RunOutcome : std::uint8_t {
    Ended,              // the run came to its normal end
    Stopped,            // a check or a selection stopped it (its message was shown)
    AwaitingSupplyPick, // a two-stream compact unit waits for the pick of its supply unit
};

// Repairs the input boxes, invalidates, and runs the family's branch:
// sectional units are laid out, size- and configuration-checked, calculated,
// their fan circuits selected by the properties window's method, checked
// (overhang, A1/A2, fine filters, elements, humidification) and calculated a
// last time; compact units select their variants (two streams stop after the
// supply side until SupplyPicked); duct lines, mini supply units and roof
// fans run their series selection. A run started while a compact unit waits
// for its supply pick is refused, and so is a unit without a chosen size or
// service side (UnitListsChosen).
RunOutcome mnuRun_Click(Model& m, Prompt& prompt);

// The row a compact run takes in the variant table of `side` (0 supply,
// 1 exhaust) once the table is listed; 0 when the table has no such row.
using VariantRowChoice = std::function<int(const Model& m, int side)>;

// The least air flow a run of the unit's family calculates with: it raises
// a flow box below it to it before it selects, on sides 0 .. lastSide
// (-1: none).
struct RunFlowFloor {
    float least = 0;
    int lastSide = -1;
};
RunFlowFloor FlowFloorOfRun(const Model& m);

// The run of an opened unit chosen from variants, hidden inside the open,
// which then finds the variants its file names (shell/OpenedVariants.h):
// - it is calculated as the family the file holds: a duct line keeps its
//   shape, whatever duct shape (ChanMode) the settings hold;
// - a compact unit's streams take the rows `choose` names in place of the
//   user's pick (a two-stream unit does not wait for its supply) and of the
//   first row; Stopped, with nothing more asked, when a stream's table has
//   no such row (0);
// - no designation file is written.
// Sectional units and axial fans are not chosen from variants: Stopped.
RunOutcome RunOpenedUnit(Model& m, Prompt& prompt, const VariantRowChoice& choose);

// The run of a unit calculated before, hidden inside the settings window's
// OK, which shows its results again in the language switched to: as
// RunOpenedUnit, and a sectional unit is calculated as the Run command
// calculates it, writing no designation file either.
RunOutcome RunCalculatedUnitAgain(Model& m, Prompt& prompt, const VariantRowChoice& choose);

// The second phase of a two-stream compact run, once the user picked the
// supply unit in the supply variant table (SupplyPick set by that pick):
// gives the controls the wait held back their states, fixes the supply
// choice and selects the exhaust.
RunOutcome SupplyPicked(Model& m, Prompt& prompt);

} // namespace qo
