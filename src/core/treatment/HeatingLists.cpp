#include "treatment/HeatingLists.h"

#include <cmath>

#include "treatment/ChainHelpers.h"
#include "treatment/ChainMessages.h"
#include "treatment/ElementDefaults.h"

namespace qo {

void chkHeaters(Model& m)
{
    for (ListControl* list : {&m.Prop.Combo9, &m.Prop.Combo10}) {
        list->List = {ChainTextOf(m, chain_text::NoHeating)};
        list->ListIndex = -1;
    }
    for (int i = 1; i <= m.NSec; ++i)
        for (int j = 1; j <= 3; ++j)
            if (m.ElmName[i][j] == "N1") (i < m.PosHum ? m.Prop.Combo9 : m.Prop.Combo10).List.push_back(PositionText(i));
}

void Command4_Click(Model& m, Prompt& prompt)
{
    m.Prop.Command4 = 1;
    ElmtDefaults(m, prompt);
    m.Prop.Command4 = 0;
}

namespace frmPropVOV {
std::optional<double> GRaschet(float Q, float t1, float t2, float rho)
{
    const double G = static_cast<double>(Q) * 3600 / rho / 4.19 / (static_cast<double>(t1) - t2);
    if (!std::isfinite(G)) return std::nullopt;
    return G;
}
} // namespace frmPropVOV

} // namespace qo
