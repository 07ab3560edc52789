#include "unit/PositionRoles.h"

#include "model/Numbers.h"
#include "shell/MainInputs.h"

namespace qo {

namespace {

bool IsTwoTierCode(int code)
{
    switch (code) {
    case 42: case 43: case 44: case 46: case 54: case 55: case 56: return true;
    default: return false;
    }
}

bool IsMixingCode(int code) { return code == 5 || code == 18 || code == 27 || code == 45; }

} // namespace

void chkRecup(Model& m)
{
    m.PosRec = m.PosMix = m.Pos45 = m.PosResFan = m.PosHum = 0;
    m.TwoTier = 0;
    m.Combo1.Visible = m.Combo4.Visible = m.Label19.Visible = false;
    m.Frame7[1].Visible = m.Frame8.Visible = false;
    if (m.NSec == 1) return;

    int offLowerTier = 0;
    for (int i = 1; i <= m.NSec; ++i) {
        const int code = m.SecType[i];
        if (m.SecTier[i] != 0) ++offLowerTier;
        const auto pos = static_cast<std::uint8_t>(i);
        if (IsTwoTierCode(code)) m.PosRec = pos;
        if (code == 45) m.Pos45 = pos;
        if (code == 47) m.PosResFan = pos;
        if (code == 62) m.PosHum = pos;
        if (IsMixingCode(code)) m.PosMix = pos;
    }

    const bool reserveFan = m.PosRec != 0 && m.SecType[m.PosRec] == 46;
    if (reserveFan || offLowerTier == 0) {
        m.frmAdd.Check1 = 0;
        m.TwoTier = 0;
        m.Label18.Visible = m.Label20.Visible = m.Combo1.Visible = m.Label1.Visible = false;
        if (reserveFan) {
            m.TwoTier = 1;
            // The reserve fan carries the supply air flow.
            SetText4(m, 1, SingleText(m.AirFlowIn[0]));
        }
    } else {
        m.TwoTier = 1;
        m.Frame7[0].Visible = m.Frame7[1].Visible = true;
        m.Label20.Visible = false;
        m.Frame8.Visible = m.Label18.Visible = m.Label1.Visible = true;
    }

    if (m.Pos45 != 0 && m.PosRec == 0) m.PosRec = m.Pos45;

    if (m.TwoTier == 1 && m.PosRec == 0) {
        m.Combo1.Visible = m.Label20.Visible = true;
        m.Combo4.Visible = m.Label19.Visible = true;
    }

    if (m.PosRec != 0 && m.SecType[m.PosRec] == 54) {
        SetListIndex(m, "Combo5", 1); // "Подвесной"
        SetListIndex(m, "Combo6", 1); // "Снизу"
    }
}

} // namespace qo
