// The A-weighting of the octave bands is the standard's curve: the response
// R_A(f) = 12194^2 f^4 / ((f^2 + 20.6^2) sqrt((f^2 + 107.7^2)(f^2 + 737.9^2)) (f^2 + 12194^2)),
// 20 lg R_A(f) + 2.00 dB, at the exact octave centres 10^(n/10) Hz, to the
// tenth of a decibel the levels are given in.
#include <gtest/gtest.h>

#include <cmath>

#include "model/AWeighting.h"

namespace qo {
namespace {

double StandardAWeighting(double f)
{
    const double f2 = f * f;
    const double ra = std::pow(12194.0, 2) * f2 * f2 /
                      ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
    return 20 * std::log10(ra) + 2.0;
}

TEST(AWeighting, EveryOctaveBandFrom63To8000HzWeighsAsTheStandardsCurve)
{
    // 63 Hz is band 18 of the standard's tenths of a decade, 8000 Hz band 39.
    for (int band = 0; band < 8; ++band) {
        const double f = std::pow(10.0, (18 + 3 * band) / 10.0);
        EXPECT_NEAR(AWeightOfOctave(band), std::round(StandardAWeighting(f) * 10) / 10, 1e-4) << f << " Hz";
    }
}

} // namespace
} // namespace qo
