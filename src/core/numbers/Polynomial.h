#pragma once
// The one evaluation of a polynomial: every catalogue curve (a fan's
// pressure, power and efficiency, whatever order its table keeps the
// coefficients in) and every fitted formula is evaluated here, by the
// selections, the charts and the catalogue checks alike, so that a check
// judges a curve at exactly the values a selection reads from it.
#include <array>
#include <cstddef>
#include <initializer_list>

namespace qo {

// The polynomial c(0) + c(1) x + ... + c(count - 1) x^(count - 1) at x,
// where c(k) is `coefficient(k)`: each term is its coefficient multiplied
// by x as often as its power, and the terms are summed from the lowest
// power up (the form the fan selection of the sectional units always used,
// whose results every run shows).
template <typename Coefficient> double Polynomial(int count, const Coefficient& coefficient, double x)
{
    double sum = 0;
    for (int k = 0; k < count; ++k) {
        double term = coefficient(k);
        for (int power = 0; power < k; ++power) term *= x;
        sum += term;
    }
    return sum;
}

// The polynomial with coefficients c, lowest power first (c[k] of x^k).
template <std::size_t N> double AscendingPolynomial(const std::array<double, N>& c, double x)
{
    return Polynomial(static_cast<int>(N), [&c](int k) { return c[static_cast<std::size_t>(k)]; }, x);
}

// The polynomial with coefficients c, highest power first (the last one the
// constant term).
template <std::size_t N> double DescendingPolynomial(const std::array<double, N>& c, double x)
{
    return Polynomial(static_cast<int>(N), [&c](int k) { return c[N - 1 - static_cast<std::size_t>(k)]; }, x);
}

// The same of a fitted formula's coefficients written out, highest power
// first.
inline double DescendingPolynomial(std::initializer_list<double> c, double x)
{
    const double* first = c.begin();
    const int count = static_cast<int>(c.size());
    return Polynomial(count, [first, count](int k) { return first[count - 1 - k]; }, x);
}

} // namespace qo
