#pragma once
// Fan and size catalogues of the duct-line, mini-supply, roof-fan and
// compact series, and the fan charts drawn from them.
#include "model/Model.h"

namespace qo {

// Series catalogue loaders of the duct lines, mini supply units, roof fans
// and compact units, read from DbMain. They come with the series charts;
// until then a family opens with an empty series.
void FanChartVOV(Model& m);
void FanChartCOQ(Model& m);
void FanChartDY(Model& m);
void FanChartJXO(Model& m);

// The fan chart of the open family on Picture3 (monoblock, mini supply,
// rectangular and round duct lines, roof fans) for the current variant, and
// the roof-fan picture on Picture2. They come with the series charts; until
// then the chart area stays as the family switch left it.
void FanDraw(Model& m);
void RoofFanPicture(Model& m);

} // namespace qo
