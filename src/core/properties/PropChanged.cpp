#include "properties/PropChanged.h"

#include "unit/DataCh.h"

namespace qo {

void PropChanged(Model& m)
{
    if (m.run.FormFill == 1) return;
    const std::uint8_t sec = m.sections.CurSec;
    const int slot = m.sections.SecChg[sec] + 1;
    if (sec >= 1 && sec <= 20 && slot <= 3) m.sections.ElmUser[sec][static_cast<std::size_t>(slot)] = 1;
    DataCh(m, Invalidation::UserChange);
    PropWindowState& p = m.view.props;
    for (PropControl* result : {&p.Text3, &p.Label21, &p.Label15, &p.Label23, &p.Text1, &p.Label41, &p.Label40, &p.Label43, &p.Text4})
        result->Text = "";
    p.Label36.clear();
    for (PropControl* result : {&p.Label94, &p.Label96, &p.Label105, &p.Label106}) result->Text = "";
    p.Command2Enabled = true;
}

} // namespace qo
