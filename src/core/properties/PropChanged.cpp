/*
 * Marks the shown element as edited and invalidates the results.
 */
#include "properties/PropChanged.h"

#include "unit/DataCh.h"

namespace qo {

void PropChanged(Model& m)
{
    if (m.run.FormFill == 1) return;
    const std::uint8_t sec = m.sections.CurSec;
    const int slot = m.sections.SecChg[sec] + 1;
    // A section outside 1..20 or a slot past 3 is not marked, but DataCh still runs.
    if (sec >= 1 && sec <= 20 && slot <= 3) m.sections.ElmUser[sec][static_cast<std::size_t>(slot)] = 1;
    DataCh(m, Invalidation::UserChange);
}

} // namespace qo
