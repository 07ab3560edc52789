/*
 * Rebuilds the two heating lists: each gets the no-heating entry, then the positions of sections
 * holding an "N1" element, split at PosHum.
 */
#include "treatment/HeatingLists.h"

#include "treatment/ChainHelpers.h"
#include "treatment/ChainMessages.h"

namespace qo {

void chkHeaters(Model& m)
{
    for (ListControl* list : {&m.view.props.Combo9, &m.view.props.Combo10}) {
        list->List = {ChainTextOf(m, chain_text::NoHeating)};
        // Index -1 leaves nothing selected after the refill.
        list->ListIndex = -1;
    }
    for (int i = 1; i <= m.sections.NSec; ++i)
        for (int j = 1; j <= 3; ++j)
            if (m.sections.ElmName[i][j] == "N1") (i < m.sections.PosHum ? m.view.props.Combo9 : m.view.props.Combo10).List.push_back(PositionText(i));
}

} // namespace qo
