#pragma once
// The drive note under the designation of the sectional sheets: external
// frequency regulation for the fans whose drive code asks for it, and the
// throttling or changed inlet gap of a direct-drive fan.
#include <string>
#include <vector>

#include "model/Model.h"

namespace qo {

// The note's lines in the language (1 English; the throttling note is
// Russian in both): the frequency note when a circuit's drive code is 1,
// then the throttling note, in two lines, when a circuit's code is 3. Both
// notes stand when both apply. No line when neither applies.
std::vector<std::string> DriveNote(const Model& m, int langEng);

} // namespace qo
