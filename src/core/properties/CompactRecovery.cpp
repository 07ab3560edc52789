/*
 * Works out the efficiency curves of the compact heat-recovery sections. The plate recuperator's
 * base is interpolated twice: first across the exhaust band that holds tExh, then between two
 * outdoor nodes. The regenerator multiplies a flow-ratio polynomial by a face-velocity polynomial.
 * The recuperator's velocity factor is piecewise linear.
 */
#include "properties/CompactRecovery.h"

#include <array>
#include <optional>

#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "treatment/HeatRecoveryChain.h"
#include "treatment/Psychrometrics.h"

namespace qo {
namespace {

struct Band {
    float low, high;
};

// The exhaust band of tExh among `bands`, tried in order.
template <std::size_t N> std::optional<Band> ExhaustBand(const std::array<Band, N>& bands, float tExh)
{
    // The first band that matches wins, so a tExh on a shared edge such as 25 takes the lower band
    // {15, 25}.
    for (const Band& b : bands)
        if (b.low <= tExh && tExh <= b.high) return b;
    return std::nullopt;
}

} // namespace

float PlateRecuperatorBase(float tOut, float tExh, std::uint8_t phi)
{
    static constexpr std::array<Band, 2> kCold{{{10, 25}, {25, 40}}};
    static constexpr std::array<Band, 3> kMild{{{10, 15}, {15, 25}, {25, 40}}};
    const bool cold = tOut < -15;
    // Below -15 degC outdoors the nodes are -30 and -15; otherwise they are -15 and 0.
    const float lowNode = cold ? -30.0f : -15.0f, highNode = cold ? -15.0f : 0.0f;
    const auto band = cold ? ExhaustBand(kCold, tExh) : ExhaustBand(kMild, tExh);
    if (!band) return 0;
    const auto along = [&](float outdoor) {
        return Interpol(PlateRecuperatorNode(outdoor, band->low, phi), PlateRecuperatorNode(outdoor, band->high, phi), band->low, band->high, tExh);
    };
    const float a = along(lowNode), b = along(highNode);
    // Outdoor air above 0 is clamped to the 0 node.
    return Interpol(a, b, lowNode, highNode, tOut > 0 ? 0.0f : tOut);
}

float RegeneratorEfficiency(float r, float v)
{
    const double g = DescendingPolynomial({0.30144427372, -1.335206194099, 2.149923889113, -0.115824557432}, r);
    const double h = DescendingPolynomial({0.0303030303030027, -0.450505050506763, 2.95909090910754, -14.5040404040847, 100.566666666697}, v);
    return static_cast<float>(g * h);
}

float RecuperatorVelocityFactor(float v)
{
    if (v < 1) return 1.06f;
    if (v <= 3) return Interpol(1.06f, 1.02f, 1, 3, v);
    if (v <= 4) return Interpol(1.02f, 1.0f, 3, 4, v);
    if (v <= 4.38f) return 1.0f;
    if (v <= 5) return Interpol(1.0f, 0.98f, 4.38f, 5, v);
    // Beyond 5 m/s this gives 0, which the caller treats as recovery impossible.
    return 0;
}

} // namespace qo
