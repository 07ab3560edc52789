#include "properties/CompactRecovery.h"

#include <array>
#include <optional>

#include "treatment/Psychrometrics.h"

namespace qo {
namespace {

// A fitted curve of the exhaust humidity at one (outdoor, exhaust) node:
// coefficients of phi^6 .. phi^0.
struct Node {
    float outdoor, exhaust;
    std::array<double, 7> c;
};

constexpr std::array<Node, 11> kNodes{{
    {-30, 10, {1.686e-9, -6.34284e-7, 9.3989497e-5, -0.006870987676, 0.250379088495, -3.84615437489, 66.747268513086}},
    {-30, 25, {0, 0, -1.207928e-6, 0.00033786306, -0.03406417829, 1.457311105986, 34.724516634914}},
    {-30, 40, {-7.67e-10, 3.01265e-7, -4.7581426e-5, 0.003844023716, -0.166538863356, 3.65128676304, 25.497588959068}},
    {-15, 10, {-3.442e-9, 1.18609e-6, -0.000157308969, 0.009986168974, -0.306956764133, 4.26405033606, 26.329946743632}},
    {-15, 15, {-3.077e-9, 1.002841e-6, -0.000123855646, 0.007141523549, -0.191392526275, 2.256777368518, 37.770118306934}},
    {-15, 25, {0, -9.5341e-8, 2.8065527e-5, -0.003028823499, 0.142561604642, -2.543781393561, 61.306758968639}},
    {-15, 40, {2.677e-9, -9.07808e-7, 0.000119277666, -0.007563728615, 0.230626562923, -2.695059354668, 57.30615262486}},
    {0, 10, {0, 0, -2.540046e-6, 0.00054926266, -0.037003585014, 0.917486384795, 40.331009676713}},
    {0, 15, {0, 5.138e-8, -1.6234877e-5, 0.001814993305, -0.084871243122, 1.629433059942, 37.147991225121}},
    {0, 25, {0, 7.5598e-8, -1.8857126e-5, 0.001590400326, -0.050952511175, 0.61422075834, 44.99353489705}},
    {0, 40, {0, -9.1156e-8, 2.7346558e-5, -0.003024362143, 0.147084137919, -2.753699298852, 63.394117647944}},
}};

float P(float outdoor, float exhaust, std::uint8_t phi)
{
    for (const Node& n : kNodes) {
        if (n.outdoor != outdoor || n.exhaust != exhaust) continue;
        double sum = 0;
        for (double c : n.c) sum = sum * phi + c;
        return static_cast<float>(sum);
    }
    return 0;
}

struct Band {
    float low, high;
};

// The exhaust band of tExh among `bands`, tried in order.
template <std::size_t N> std::optional<Band> ExhaustBand(const std::array<Band, N>& bands, float tExh)
{
    for (const Band& b : bands)
        if (b.low <= tExh && tExh <= b.high) return b;
    return std::nullopt;
}

double Poly(std::initializer_list<double> descending, double x)
{
    double sum = 0;
    for (double c : descending) sum = sum * x + c;
    return sum;
}

} // namespace

float PlateRecuperatorBase(float tOut, float tExh, std::uint8_t phi)
{
    static constexpr std::array<Band, 2> kCold{{{10, 25}, {25, 40}}};
    static constexpr std::array<Band, 3> kMild{{{10, 15}, {15, 25}, {25, 40}}};
    const bool cold = tOut < -15;
    const float lowNode = cold ? -30.0f : -15.0f, highNode = cold ? -15.0f : 0.0f;
    const auto band = cold ? ExhaustBand(kCold, tExh) : ExhaustBand(kMild, tExh);
    if (!band) return 0;
    const auto along = [&](float outdoor) {
        return Interpol(P(outdoor, band->low, phi), P(outdoor, band->high, phi), band->low, band->high, tExh);
    };
    const float a = along(lowNode), b = along(highNode);
    return Interpol(a, b, lowNode, highNode, tOut > 0 ? 0.0f : tOut);
}

float RegeneratorEfficiency(float r, float v)
{
    const double g = Poly({0.30144427372, -1.335206194099, 2.149923889113, -0.115824557432}, r);
    const double h = Poly({0.0303030303030027, -0.450505050506763, 2.95909090910754, -14.5040404040847, 100.566666666697}, v);
    return static_cast<float>(g * h);
}

float RecuperatorVelocityFactor(float v)
{
    if (v < 1) return 1.06f;
    if (v <= 3) return Interpol(1.06f, 1.02f, 1, 3, v);
    if (v <= 4) return Interpol(1.02f, 1.0f, 3, 4, v);
    if (v <= 4.38f) return 1.0f;
    if (v <= 5) return Interpol(1.0f, 0.98f, 4.38f, 5, v);
    return 0;
}

} // namespace qo
