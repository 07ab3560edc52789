#pragma once
// The one-page landscape data sheet of a sectional or insulated compact
// unit, in Russian or English: the unit drawing, the title, office and
// designation lines with the logo, the drive note, the project block, the
// data blocks with the acoustic table, the section list in columns, the end
// elements and the footer.
//
// Every step runs under the writer's step rule: a failing step is skipped
// and the first error is reported once, by the window, after the drawing.
// A section list whose columns would run past the right edge of the page
// goes on on a further page.
#include "sheets/SheetPages.h"

namespace qo {

SheetRun PrintCentral(const Model& m, SheetPages& pages, const SheetChoices& choices);

} // namespace qo
