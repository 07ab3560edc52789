#include "unit/CompactTables.h"

namespace qo {

void GridUnitT8(Model& m)
{
    for (GridContents* grid : {&m.sections.Tables.MSFlexGrid1, &m.sections.Tables.MSFlexGrid2})
        if (grid->Rows() > 1) grid->SetRows(1);
}

} // namespace qo

namespace qo {

void MSFlexGrid3_Click(Model& m, int index) { m.circuits.CurSide = static_cast<std::uint8_t>(index); }

void StatusUnit(Model&) {}

} // namespace qo
