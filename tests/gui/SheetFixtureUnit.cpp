#include "SheetFixtureUnit.h"

#include "core/sheets/SheetUnits.h"

namespace qo::test {

Model EighteenSectionSheetUnit() { return SheetUnit(); }

} // namespace qo::test
