#include "shell/PendingServices.h"

#include "platform/CatalogueFiles.h"
#include "project/WindowCaption.h"
#include "shell/MainInputs.h"

namespace qo::pending {

void FanChart(Model&) {}
void PropSizeSelect(Model&, int) {}
void ReloadPropVOV(Model&) {}
void DrawU2vov(Model&) {}

} // namespace qo::pending

namespace qo::pending {

bool mnuU_Click(Model& m, Prompt&, int index)
{
    for (std::size_t i = 0; i < m.mnuU.size(); ++i) m.mnuU[i].Checked = static_cast<int>(i) == index;
    m.UnitType = static_cast<std::uint8_t>(index);
    if (index == 0) {
        m.DbMain = OpenCatalogue(m.AppPath, "Qo");
        m.DbFrq = OpenCatalogue(m.AppPath, "Frq");
        if (!m.DbMain || !m.DbFrq) return false;
        SetListIndex(m, "Combo1", 0);
        SetListIndex(m, "Combo3", 0);
        SetListIndex(m, "Combo2", 0);
        for (int s = 0; s < 2; ++s) {
            SetText4(m, s, "10000");
            SetText13(m, s, "300");
        }
        m.FormFill = 0;
    }
    SetCaption(m, "");
    return true;
}

} // namespace qo::pending
