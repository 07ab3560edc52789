#pragma once
// The sections of a sectional or compact unit read from a project file, laid
// out in the order of the file's section list.
#include "model/Model.h"
#include "project/ProjectFile.h"

namespace qo {

// Puts the file's section list (count, codes, tiers, shifts) into the model
// and lays the unit out (ReLayout). The list is the unit as it was saved:
// its positions are its air-path order, which its unit name repeats. The
// x starts the file keeps are taken when the layout keeps that order, as it
// does for every file this program saves; otherwise (an earlier layout left
// sections overlapping, one starting before the section it follows) the
// sections are placed along each tier as the list orders them, and the
// layout that keeps the list is taken. False when none does: the model
// then holds no unit to show.
bool LayOutAsListed(Model& m, const SectionalBlock& b);

} // namespace qo
