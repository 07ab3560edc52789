#include "unit/CompactTables.h"

namespace qo {

void GridUnitT8(Model& m) { m.sections.Tables.ClearRows(); }

} // namespace qo
