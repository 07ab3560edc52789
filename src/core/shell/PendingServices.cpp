/*
 * Gives each pending call an empty body, which leaves the model untouched.
 */
#include "shell/PendingServices.h"

namespace qo::pending {

void FanChart(Model&) {}
void PropSizeSelect(Model&, int) {}
void ReloadPropVOV(Model&) {}
void FanDraw(Model&) {}
void RoofFanPicture(Model&) {}

} // namespace qo::pending

