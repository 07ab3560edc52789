#pragma once
// The name an opened unit shows.
#include <string>

#include "model/Model.h"

namespace qo {

// Of the unit name its file keeps and the name the opened unit gives itself,
// the one an opened unit shows: the stored name when the file holds it whole
// and it names the opened unit, else the unit's own (without leading and
// trailing blanks when the file keeps that very name). The file's field cuts
// a longer name where it ends, in the middle of a section or of a word, and
// drops the blanks around it.
std::string WholeNameAfterOpen(const std::string& storedName, const std::string& ownName, bool storedNamesTheUnit);

// The stored unit name when the file holds it whole and it is the opened
// unit's (its series, size and service side begin it as they begin the
// designation the opened unit gives); else that designation. A name that
// fills its field may be cut in the middle of a section, and a name of
// another family's unit (a family byte damaged) names a unit that is not
// open: the status, the mail request and the data sheets name the unit by
// what this returns.
std::string SectionalNameAfterOpen(Model& m, const std::string& storedName);

} // namespace qo
