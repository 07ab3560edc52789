/*
 * Picks the sheet routine: PrintCentral for the one-page kind, and PrintCentral2, which alone
 * takes the windows, for any other kind.
 */
#include "sheets/SheetPages.h"

#include "sheets/PrintCentral.h"
#include "sheets/PrintCentral2.h"

namespace qo {

SheetRun DrawSheet(SheetKind kind, Model& m, SheetPages& pages, const SheetChoices& choices, SheetWindows windows)
{
    return kind == SheetKind::OnePage ? PrintCentral(m, pages, choices) : PrintCentral2(m, pages, choices, windows);
}

} // namespace qo
