#pragma once
// Before a run reads the catalogue: every file the unit's family reads is
// there and whole (platform/CatalogueVerdict.h: checked once per state of
// the file), so that a missing, locked or damaged file is named rather than
// calculated with.
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/CatalogueVerdict.h"
#include "platform/Prompt.h"

namespace qo {

// The catalogue files ("Qo", "VOV", ...) that a run of the unit's family
// reads: the main catalogue and the variant rankings of the sectional units,
// the compact catalogue and the main one (for the fan sound; and the
// rectangular line's series, which keeps a plug fan's sound), the series of
// the duct shapes the settings choose, the mini supply units' or the roof
// fans' series.
std::vector<std::string> FilesTheRunReads(const Model& m);

// The message for catalogue file `fileName` ("Qo.db") with `verdict`: what
// keeps it from being used, and where; "" for a whole file.
std::string CatalogueVerdictText(int langEng, const std::string& fileName, const CatalogueVerdict& verdict);

// True when every file the run reads is whole; otherwise the first that is
// not is named with what keeps it from being used, and false.
bool CatalogueReadsWhole(const Model& m, Prompt& prompt);

// True when no element of a sectional unit, named by the run, misses its
// drop row (ElementWithoutDrops, calc/SectionDrops.h); otherwise the row
// that is missing is named, and false.
bool ElementDropsFound(const Model& m, Prompt& prompt);

// After a run refused for its catalogue: the results of the last run end,
// the section tables and the drawing are built again (showing nothing of a
// section catalogue found damaged), the boxes that show values the unit was
// composed with from the catalogue (the face velocities, the unit's length
// and mass) are emptied, and the fan wheel's data read from it forgotten, so
// that no value of a file found damaged stays shown.
void EndCatalogueValues(Model& m);

} // namespace qo
