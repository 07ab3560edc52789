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

// A pressure curve with descending powers: column 0 the coefficient of L^6.
double DescendingPolynomial(const std::array<double, 7>& c, double L);
// A curve with ascending powers: column k the coefficient of x^k.
template <std::size_t N> double AscendingPolynomial(const std::array<double, N>& c, double x)
{
    double sum = 0;
    for (std::size_t k = N; k-- > 0;) sum = sum * x + c[k];
    return sum;
}

} // namespace qo
