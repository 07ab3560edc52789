#include "unit/CompactTables.h"

namespace qo {

void GridUnitT8(Model& m) { m.sections.Tables.ClearRows(); }

void MSFlexGrid3_Click(Model& m, int index) { m.circuits.CurSide = static_cast<std::uint8_t>(index); }

} // namespace qo
