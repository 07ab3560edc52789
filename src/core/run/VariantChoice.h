#pragma once
// The choice of a variant in a variant table of an insulated compact unit.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "run/RunDriver.h"
#include "unit/SupplyPickWait.h"

namespace qo {

// MSFlexGrid3_Click: the selected row (Tables.MSFlexGrid3Row) of the variant
// table of stream `index` becomes that stream's variant: the stream is made
// current, the unit takes the size of the chosen fan (size 1 when the table
// lists nothing), the elements are calculated at the working flow, and with
// valid results the side's fan chart (view.props.CompactChart), a second element
// pass and the section drops follow; outside a run the section tables, the
// motor and velocity fields and the chosen variants' sound levels are
// refilled. A supply choice fixes the supply size (SupplyPick) and its fan
// (the supply table's tag). A stream without entered air flow is only
// switched to.
void MSFlexGrid3_Click(Model& m, Prompt& prompt, int index);

// A click or key in the variant table of stream `index`: the choice above,
// and when it is the supply choice a two-stream run waits for, the run's
// second phase (SupplyPicked). The pick is the user's choice of a variant,
// which Save keeps in the unit name: the unit is marked changed and the
// status names it (NameUst), also after an open. Returns the run's outcome,
// or Ended when no run was waiting.
RunOutcome PickVariant(Model& m, Prompt& prompt, int index);

// The same for a click or key on row `row` (1 = the first variant) of that
// table: the row becomes the table's current row. The variant already chosen
// and calculated, chosen again, is taken again but changes nothing Save
// keeps: the unit is not marked changed.
RunOutcome PickVariantRow(Model& m, Prompt& prompt, int index, int row);

} // namespace qo
