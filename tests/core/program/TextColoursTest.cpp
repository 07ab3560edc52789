#include <gtest/gtest.h>

#include "program/Editions.h"
#include "program/TextColours.h"

namespace qo {
namespace {

// Every edition's texts read on its colour: 4.5:1 for a text, 3:1 for a
// disabled one, which still looks fainter than an enabled one; the colours
// the program gives a side's caption and the status read on it as well.
TEST(TextColours, EveryEditionsTextsReadOnItsColour)
{
    for (int index : {0, 3, 4, 5}) {
        const Edition& e = EditionOf(index);
        SCOPED_TRACE(e.Firm);
        const EditionTexts t = TextsOf(e);
        EXPECT_EQ(t.background, Colour(e.Colour.r, e.Colour.g, e.Colour.b));
        const double text = ContrastRatio(t.text, t.background), disabled = ContrastRatio(t.disabled, t.background);
        EXPECT_GE(text, kLegibleContrast);
        EXPECT_GE(disabled, kDisabledContrast);
        EXPECT_LT(disabled, text);
        for (QbColor chosen : {QbColor::White, QbColor::LightRed, QbColor::LightGreen, QbColor::Black})
            EXPECT_GE(ContrastRatio(LegibleOn(chosen, t.background), t.background), kLegibleContrast)
                << static_cast<int>(chosen);
    }
}

TEST(TextColours, ContrastRatios)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(QbColor::Black, QbColor::White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QbColor::White, QbColor::White), 1.0);
    // The grey edition's colour takes black texts, the navy one white.
    EXPECT_EQ(TextOn(Colour(159, 165, 161)), Colour(QbColor::Black));
    EXPECT_EQ(TextOn(Colour(0, 0, 128)), Colour(QbColor::White));
    // A colour legible already stays; one that is not keeps its hue.
    EXPECT_EQ(LegibleOn(QbColor::LightGreen, Colour(0, 0, 128)), Colour(QbColor::LightGreen));
    // A white caption on the grey edition's colour is black, not a dark grey.
    EXPECT_EQ(LegibleOn(QbColor::White, Colour(159, 165, 161)), Colour(QbColor::Black));
    const Colour green = LegibleOn(QbColor::LightGreen, Colour(159, 165, 161));
    EXPECT_GT(green.g, green.r);
    EXPECT_GT(green.g, green.b);
}

} // namespace
} // namespace qo
