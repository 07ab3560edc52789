/*
 * Returns the core sheet test units under separate names for the window tests.
 */
#include "SheetFixtureUnit.h"

#include "core/sheets/SheetUnits.h"

namespace qo::test {

Model EighteenSectionSheetUnit() { return SheetUnit(); }

Model NarrowSectionsSheetUnit() { return NarrowSectionsUnit(); }

} // namespace qo::test
