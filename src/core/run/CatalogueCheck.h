#pragma once
// Before a run reads the catalogue: every table of the files the unit's
// family reads holds what its columns may hold (platform/CatalogueBounds.h),
// so that a damaged file is named rather than calculated with.
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The catalogue files ("Qo", "VOV", ...) that a run of the unit's family
// reads: the main catalogue and the variant rankings of the sectional units,
// the compact catalogue, the series of the duct shapes the settings choose,
// the mini supply units' or the roof fans' series.
std::vector<std::string> FilesTheRunReads(const Model& m);

// True when every listed table of those files holds what it may; otherwise
// the damaged file and table are named (a file that is missing is left to
// the step that opens it) and false.
bool CatalogueReadsWhole(const Model& m, Prompt& prompt);

} // namespace qo
