#pragma once
// The two-page sheet's body for the families other than sectional and
// compact units (monoblock, mini supply, duct lines, roof fans): the given
// and actual air flow and pressure, the fan of the chosen variant, the fan
// chart of a roof fan, the section table, the end elements and the heading
// of the heaters and coolers.
#include "model/Model.h"
#include "sheets/SheetWriter.h"

namespace qo {

void OtherFamiliesBody(SheetWriter& w, const Model& m);

} // namespace qo
