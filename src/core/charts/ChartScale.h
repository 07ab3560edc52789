#pragma once
// Pieces of the fan charts that depend on nothing else: tick steps, the
// dynamic pressure of a unit's cross-section and the catalogue polynomials.
#include <array>
#include <optional>

#include "model/SeriesCatalogue.h"

namespace qo {

// Step of the flow ticks, m3/h, by Lmax / 100 rounded (halves to even):
// below 5: 100; 5..20: 200; 21..40: 500; 41..100: 1000; above: 3000.
float FlowTickStep(float Lmax);
// Step of the pressure ticks, Pa, by Pmax / 50 rounded: below 10: 50;
// 10..20: 100; 21..40: 200; above: 500.
float PressureTickStep(float Pmax);

// PdinSize: the dynamic pressure 1.2 v^2 / 2, Pa, of air flow G (m3/s) in the
// cross-section of unit size s (SizeTab, two sides in cm).
float PdinSize(const SeriesCatalogue& series, float G, int s);

// The curve record of model `row` of the mini-supply or roof-fan series: the
// row of CatPoly that CatData column 0 names (rounded, halves to even);
// none when the curve table of the last load holds no such record.
std::optional<int> SingleFanCurveRow(const SeriesCatalogue& series, int row);

// The power, W, of a fan of the duct lines at flow L, m3/h: the quadratic
// its CatPoly2 row keeps in its first three entries, highest power first.
double DuctFanPower(const std::array<double, 5>& second, double L);


} // namespace qo
