#include "charts/SeriesCatalogues.h"

namespace qo {

void FanChartVOV(Model&) {}
void FanChartCOQ(Model&) {}
void FanChartDY(Model&) {}
void FanChartJXO(Model&) {}
void FanDraw(Model&) {}
void RoofFanPicture(Model&) {}

} // namespace qo
