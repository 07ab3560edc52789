#pragma once
// An opened compact unit takes its size with the variants its file names.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// A project file keeps a compact unit's variants only in its unit name, and
// the unit's size comes with them: the opened unit is calculated again and
// each stream takes the variant of that name (the supply's part before "+"
// and the exhaust's after it, as the name was cut to its field). A name
// that is empty or the family's own, stored for a unit never calculated,
// names no variant and nothing is run. When the run lists no such variant
// (another catalogue or other settings), the user is told and the unit is
// left as it was before the run, uncalculated. Returns the unit name the
// opened unit shows: the stored one, or the family's when its variant is
// not listed.
std::string ChooseStoredVariants(Model& m, Prompt& prompt, const std::string& unitName);

} // namespace qo
