#pragma once
// The one-page sheet's data blocks below the project block: the title, the
// column titles, the given, working and overall data of both streams, the
// price when asked, the acoustic table, the fan-selection method and the
// full-width rule that closes them.
#include "sheets/SheetPages.h"

namespace qo {

void DataBlocks(SheetWriter& w, const Model& m, const SheetChoices& choices);

} // namespace qo
