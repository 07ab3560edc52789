#pragma once
// The fan chart of an insulated compact unit for the side on display
// (CurSide): the march along the fan curve at the running speed, with the
// curves at the reference and the motor speed, that settles the side's duty
// point, throttling and consumed power; the chart model of the properties
// window's Picture1 and the result fields of the side.
#include "model/Model.h"

namespace qo {

// The running frequency of a speed-regulated variant, Hz: Int(50 * running
// speed / motor speed).
int RegulatedFrequency(int runningSpeed, float motorSpeed);

// FanDrawJXO: the chart of the variant in row `tableRow` (1-based; 0 counts
// as 1) of the side's variant table (the side's StreamFans), kept as that
// side's chart (view.props.CompactChart[CurSide]). Does nothing while the run's
// selection is not shown (SelectionShown). The variant table's click and the properties window's
// fan-chart step call it. A speed-regulated variant runs where its curve
// meets the system, between two steps of the march where no step lands
// near it; one whose curve never does has no valid result ("no variants").
void FanDrawJXO(Model& m, int tableRow);

} // namespace qo
