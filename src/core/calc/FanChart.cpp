#include "calc/FanChart.h"

namespace qo {

void FanChart(Model&) {}

} // namespace qo
