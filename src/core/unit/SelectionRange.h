#pragma once
// The selection's place in the section list: CurSec names one of the
// positions 1..NSec (or is 0 while a channel line is empty).
#include "model/Model.h"

namespace qo {

// True when CurSec names a position of the list.
inline bool SelectionInList(const Model& m) { return m.sections.CurSec >= 1 && m.sections.CurSec <= m.sections.NSec; }

// After the list has been rebuilt: a selection left outside it goes to the
// first position.
inline void KeepSelectionInList(Model& m)
{
    if (!SelectionInList(m)) m.sections.CurSec = m.sections.NSec >= 1 ? 1 : 0;
}

} // namespace qo
