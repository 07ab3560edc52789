#include "shell/NeighbourStandIns.h"

namespace qo {

// Until the compact-unit tables are built, the grids keep their headers and
// lose the rows of the previous unit, so no sectional unit's sections are
// shown for a compact unit.
void GridUnitT8(Model& m)
{
    for (GridContents* grid : {&m.sections.Tables.MSFlexGrid1, &m.sections.Tables.MSFlexGrid2})
        if (grid->Rows() > 1) grid->SetRows(1);
}

} // namespace qo
