#pragma once
// The last line of a run: a result that no whole catalogue gives is never
// reported as success. The bounds of the catalogue (platform/CatalogueBounds.h)
// name a damaged field before a run reads it; what they cannot see (values
// within their bounds that together give nonsense) ends here, with the
// catalogue named.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// True when the valid results of a run are such as a whole catalogue gives:
// every number of them finite; the sound levels of every fan whose sound is
// known above 0 dB in every band and in total; a selected fan's speed and its
// motor's power above 0; the water-side drop of every coil that water flows
// through above 0; the unit's mass, where it is shown, above 0; a compact
// unit's cross-section above 0 on both sides.
bool ResultsPhysical(const Model& m);

// The first result that is not so, by its name in the run's language (and
// its side, supply or exhaust, where it has one); empty when every one is.
std::string ImpossibleResult(const Model& m);

// True when the run's results are not valid (nothing is reported) or are
// physical; otherwise the result found impossible and the files the run
// reads are named, the results end and nothing read from them stays shown
// (run/CatalogueCheck.h), and false.
bool ResultsFromAWholeCatalogue(Model& m, Prompt& prompt);

} // namespace qo
