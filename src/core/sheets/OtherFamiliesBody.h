#pragma once
// The two-page sheet's body for the families other than sectional and
// compact units (monoblock, mini supply, duct lines, roof fans): the given
// and actual air flow and pressure, the fan of the chosen variant, the main
// window's drawing (and a roof fan's chart), the section table, the end
// elements, the heaters and coolers with their calculated values, and the
// acoustic table.
#include "model/Model.h"
#include "sheets/SheetPages.h"
#include "sheets/TwoPageSheet.h"

namespace qo {

void OtherFamiliesBody(TwoPageSheetWriter& w, Model& m, SheetWindows windows);

} // namespace qo
