#pragma once
// Builds the catalogue window's three trees from the catalogue table of
// sections for the unit as it stands.
#include "catalogue/CatalogueTree.h"
#include "model/Model.h"

namespace qo {

// Clears the trees and fills them from m.catalogue.RsSec: a root per tree, a group
// node per group met and a section node per section offered, in catalogue
// order; marks all clear, last clicks on the roots. Reads the unit only.
// Without a readable recordset the trees hold their roots only.
void BuildCatalogueTrees(const Model& m, CatalogueTrees& trees);

} // namespace qo
