/*
 * Checks dPpoly and dPpolyL, which return an optional pressure drop from the curve selected by
 * model number: a polynomial value at x, or no value for model numbers that have no curve.
 */
#include <gtest/gtest.h>

#include "unit/DropCurves.h"

namespace qo {
namespace {

TEST(DropCurves, ValuesAtKnownPoints)
{
    // At x = 0 only model 1's constant term remains, compared exactly after rounding to float.
    EXPECT_EQ(*dPpoly(0, 1), static_cast<float>(0.0833333333333428));
    EXPECT_LT(*dPpoly(0, 6), 0);
    // Model 48 is quadratic: at x = 2 it gives 7·4 + 35.03·2 + 0.43.
    EXPECT_FLOAT_EQ(*dPpoly(2, 48), static_cast<float>(7.0 * 4 + 35.0285714285719 * 2 + 0.428571428570876));
    EXPECT_FLOAT_EQ(*dPpoly(2, 49), static_cast<float>(9.375 * 4 + 7.98214285714289 * 2 + 4.10714285714243));
    // Model 24 is of the fifth degree.
    const double c24[] = {0.0119047605840024, 4.49166667333338, 4.43749999854481, -1.22916666654055, 0.229166666664241, -0.0124999999995907};
    // Coefficients run from the lowest power upward, so term i is c·3^i.
    double p = 0, x = 1;
    for (double c : c24) {
        p += c * x;
        x *= 3;
    }
    EXPECT_FLOAT_EQ(*dPpoly(3, 24), static_cast<float>(p));
    // The three terms of model 2 at 1000 add up to about 204.
    EXPECT_NEAR(*dPpolyL(1000, 2), 0.602914572864156 + 34.8140703517599 + 168.361809045225, 1e-3);
    EXPECT_NEAR(*dPpolyL(1000, 2), 204, 0.5);
}

TEST(DropCurves, ModelsTwentyThreeAndThirtyThreeToFortySevenShareOneCurve)
{
    // All these models must match model 23 exactly at every sample x.
    for (float x : {0.0f, 1.5f, 3.0f, 7.25f})
        for (int model = 33; model <= 47; ++model) EXPECT_EQ(*dPpoly(x, 23), *dPpoly(x, model)) << model;
}

TEST(DropCurves, ModelsWithoutACurveGiveNoValue)
{
    // Model 0, model 255 and the gaps in the model numbering give an empty optional.
    for (int model : {0, 26, 30, 32, 66, 255}) EXPECT_FALSE(dPpoly(2, model).has_value()) << model;
    for (int model : {0, 16, 255}) EXPECT_FALSE(dPpolyL(2, model).has_value()) << model;
    for (int model : {1, 25, 33, 50, 65}) EXPECT_TRUE(dPpoly(2, model).has_value()) << model;
    for (int model : {1, 15}) EXPECT_TRUE(dPpolyL(2, model).has_value()) << model;
}

} // namespace
} // namespace qo
