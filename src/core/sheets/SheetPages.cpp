#include "sheets/SheetPages.h"

#include "sheets/PrintCentral.h"
#include "sheets/PrintCentral2.h"

namespace qo {

SheetRun DrawSheet(SheetKind kind, const Model& m, SheetPages& pages, const SheetChoices& choices)
{
    return kind == SheetKind::OnePage ? PrintCentral(m, pages, choices) : PrintCentral2(m, pages, choices);
}

} // namespace qo
