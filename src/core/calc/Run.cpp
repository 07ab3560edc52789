#include "calc/Run.h"

namespace qo {

void mnuRun_Click(Model&, Prompt&) {}

} // namespace qo
