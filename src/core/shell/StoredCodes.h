#pragma once
// Whether the codes and list entries an opened project holds are ones the
// opened family's catalogue and lists can take.
#include <string>

#include "model/Model.h"
#include "project/ProjectFile.h"

namespace qo {

// Checked after the family switch, before anything of the file is applied:
// the section codes of sectional and compact units are in the catalogue's
// section table; a duct line's element codes are codes a line carries, and
// the line holds one fan (the fan carries the line's catalogue: its size,
// mass and curve); the main
// window's lists have the stored entries. What does not fit, in the
// program's language; "" when everything does.
std::string UnfitStoredCode(const Model& m, const ProjectData& d);

} // namespace qo
