#pragma once
// An opened unit takes again the variants its file names.
#include <array>
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "project/ProjectFile.h"

namespace qo {

// A project file keeps the variants of a unit chosen from a variant table or
// list only in its unit name, and a compact unit's size comes with them: the
// opened compact unit, duct line, monoblock, mini supply unit or roof fan is
// calculated again and takes the variant of that name (a two-stream compact
// unit the supply's part before "+" and the exhaust's after it; the name is
// compared as its field keeps it), valid or, as a unit saved after a run
// that ended with a problem in an element, shown with that problem. A name
// that is empty or the family's own, stored for a unit never calculated,
// names no variant and nothing is run; nor is anything run for an axial
// fan, which has no variants. The run is hidden (run/RunDriver.h,
// RunOpenedUnit): the unit is calculated as the family its file holds,
// whatever duct shape the settings hold; its messages are not shown, and it
// writes no designation file. When the run lists no such variant (another
// catalogue or other settings), or the name, cut to its field, fits more
// than one, the user is told so and the unit is put back as it was before
// the run (model/ModelSnapshot.h), uncalculated. Returns the unit name the
// opened unit shows: the whole designation of the variants chosen again,
// else its family's name (unit/StatusFamily.h) without the blanks around
// it, whatever the file holds (blank, the family's, another unit's). Not
// for sectional units, which name their designation.
std::string ChooseStoredVariants(Model& m, Prompt& prompt, const std::string& unitName);

// A file whose unit name names variants was saved after a run, which had
// raised every flow below the family's least to it (run/RunDriver.h,
// FlowFloorOfRun): a flow below it is none the run took, and choosing the
// variants again would raise it unseen. The first such flow, for the open
// to refuse naming its field; none (field nullptr) when every flow is one a
// run takes or no variant is named.
RefusedNumber FlowNoRunTook(const Model& m, const std::string& unitName, const std::array<float, 2>& storedFlows);

} // namespace qo
