#pragma once
// Air-side drops of the electric heaters of the duct lines and of the
// insulated compact units: the curve model of each power a size offers.

namespace qo {

// The heater curves of a family: the rectangular and monoblock lines and the
// compact units (compact size s, SizeNo + 1, takes the heaters of line size
// s + 1) by face velocity; the round line's of its own.
enum class HeaterCurves { Rectangular, Compact, Round };

// The drop, Pa as the curve gives it, at face velocity v (m/s) of an
// electric heater of power kW (0: no stage chosen) in size `size` of the
// family's curves. A power the size has a curve for drops by that curve,
// another power nothing. A heater without a stage still stands in the air:
// it counts the largest drop of the heaters of its size.
float ElectricHeaterDrop(HeaterCurves curves, float kW, int size, float v);

} // namespace qo
