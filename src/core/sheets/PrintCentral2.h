#pragma once
// The portrait data sheet of the grey edition, in Russian, for every unit
// family: the title block with the drive note, the project block, then for
// sectional and compact units the characteristics, the unit drawing, the
// section list in bands, the end elements and the noise table, and for the
// other families their own body. Each page has its footer and number; a
// sheet that does not fit two pages goes on on further pages.
//
// Every step runs under the writer's step rule; the first error is
// reported once, by the window, after the drawing.
#include "sheets/SheetPages.h"

namespace qo {

// PrnMode is 1 while the other families' body draws.
SheetRun PrintCentral2(Model& m, SheetPages& pages, const SheetChoices& choices, SheetWindows windows);

} // namespace qo
