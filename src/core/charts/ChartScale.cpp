/*
 * Turns a chart's axis maxima into tick steps and reads catalogue tables: the dynamic pressure of
 * a unit size's cross-section, the curve record a CatData row names, and a duct fan's power
 * quadratic. Each function reads only its arguments.
 */
#include "charts/ChartScale.h"

#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"

namespace qo {

float FlowTickStep(float Lmax)
{
    const double n = RoundHalfEven(Lmax / 100.0);
    if (n < 5) return 100;
    if (n <= 20) return 200;
    if (n <= 40) return 500;
    if (n <= 100) return 1000;
    return 3000;
}

float PressureTickStep(float Pmax)
{
    const double n = RoundHalfEven(Pmax / 50.0);
    if (n < 10) return 50;
    if (n <= 20) return 100;
    if (n <= 40) return 200;
    return 500;
}

float PdinSize(const SeriesCatalogue& series, float G, int s)
{
    const auto& side = series.SizeTab.at(static_cast<std::size_t>(s));
    // Sides in cm multiply to cm², and dividing by 10000 gives m². Sides 50 and 40 give 0.2 m², so
    // G = 1 m3/s gives v = 5 m/s and 1.2·25/2 = 15 Pa.
    const float v = G / (static_cast<float>(side[0]) * static_cast<float>(side[1]) / 10000.0f);
    return 1.2f * v * v / 2.0f;
}

std::optional<int> SingleFanCurveRow(const SeriesCatalogue& series, int row)
{
    if (row < 1 || row > SeriesCatalogue::kRows) return std::nullopt;
    const double record = RoundHalfEven(series.CatData[static_cast<std::size_t>(row)][0]);
    if (!(record >= 1 && record <= series.CurveRows)) return std::nullopt; // NaN too
    return static_cast<int>(record);
}

double DuctFanPower(const std::array<double, 5>& second, double L)
{
    return DescendingPolynomial(std::array<double, 3>{second[0], second[1], second[2]}, L);
}

} // namespace qo
