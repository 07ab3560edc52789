#include "shell/PendingServices.h"

namespace qo::pending {

void FanChart(Model&) {}
void PropSizeSelect(Model&, int) {}
void ReloadPropVOV(Model&) {}

} // namespace qo::pending

