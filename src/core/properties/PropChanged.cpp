#include "properties/PropChanged.h"

#include "unit/DataCh.h"

namespace qo {

void PropChanged(Model& m)
{
    if (m.run.FormFill == 1) return;
    const std::uint8_t sec = m.sections.CurSec;
    const int slot = m.sections.SecChg[sec] + 1;
    if (sec >= 1 && sec <= 20 && slot <= 3) m.sections.ElmUser[sec][static_cast<std::size_t>(slot)] = 1;
    DataCh(m);
    PropWindowState& p = m.view.props;
    for (const char* result : {"Text3", "Label21", "Label15", "Label23", "Text1", "Label41", "Label40", "Label43", "Text4"})
        p.Ctl(result).Text = "";
    p.Label36.clear();
    for (const char* result : {"Label94", "Label96", "Label105", "Label106"}) p.Ctl(result).Text = "";
    p.Command2Enabled = true;
}

} // namespace qo
