#include "shell/NeighbourStandIns.h"

#include "calc/DataCh.h"
#include "treatment/ElementNumbering.h"

namespace qo {

void ReLayout(Model& m) { m.LayoutOk = 1; }

float Fmin(Model&, std::uint8_t) { return 0; }

void GridUnitT8(Model&) {}

void mnuDelAll_Click(Model& m, Prompt& prompt)
{
    if (m.FormFill == 0) {
        const PromptAnswer a = prompt.Ask({m.LangEng == 1 ? "Delete All sections?" : "Удалить все секции?",
                                           PromptIcon::Question, PromptButtons::YesNo, {}});
        if (a != PromptAnswer::Yes) return;
    }
    m.NSec = 1;
    m.EndOpt = {};
    m.SecTier = {};
    if (m.UnitType == 0 || m.UnitType == 8) {
        m.SecType[1] = 13;
        m.SecChg[1] = 0;
        m.CurSec = 1;
        ElmtNamCalc(m);
        DataCh(m);
        ReLayout(m);
    } else {
        m.SecType[1] = 5;
        m.CurSec = 1;
        DataCh(m);
    }
}

} // namespace qo
