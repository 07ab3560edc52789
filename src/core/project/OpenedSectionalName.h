#pragma once
// The name an opened sectional unit shows.
#include <string>

#include "model/Model.h"

namespace qo {

// The stored unit name when the file holds it whole and it is the opened
// unit's (its series, size and service side begin it as they begin the
// designation the opened unit gives); else that designation. A name that
// fills its field may be cut in the middle of a section, and a name of
// another family's unit (a family byte damaged) names a unit that is not
// open: the status, the mail request and the data sheets name the unit by
// what this returns.
std::string SectionalNameAfterOpen(Model& m, const std::string& storedName);

} // namespace qo
