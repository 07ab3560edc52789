#pragma once
// The mark of an edited element of the properties window.
#include "model/Model.h"

namespace qo {

// Unless the windows are being filled (FormFill 1): marks the slot shown for
// CurSec as edited by the user (ElmUser) and invalidates the results
// (DataCh, which empties the results on the pages and enables the Calculate
// button).
void PropChanged(Model& m);

} // namespace qo
