#include "treatment/HeatingLists.h"

#include "treatment/ChainHelpers.h"
#include "treatment/ChainMessages.h"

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

} // namespace qo
