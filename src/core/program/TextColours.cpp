#include "program/TextColours.h"

#include <algorithm>
#include <cmath>

#include "program/Editions.h"

namespace qo {
namespace {

double Luminance(Colour c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The colour a fraction t of the way from `from` to `to`.
Colour Mix(Colour from, Colour to, double t)
{
    const auto mix = [t](int a, int b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

constexpr int kSteps = 20;

} // namespace

double ContrastRatio(Colour a, Colour b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour TextOn(Colour background)
{
    const Colour white = QbColor::White, black = QbColor::Black;
    return ContrastRatio(white, background) > ContrastRatio(black, background) ? white : black;
}

Colour DisabledTextOn(Colour background)
{
    const Colour text = TextOn(background);
    // At most 40 % of the way: a disabled entry's thin letters, smoothed on
    // the screen, still read.
    for (int step = kSteps * 2 / 5; step > 0; --step) {
        const Colour faded = Mix(text, background, static_cast<double>(step) / kSteps);
        if (ContrastRatio(faded, background) >= kDisabledContrast) return faded;
    }
    return text;
}

Colour LegibleOn(Colour text, Colour background)
{
    if (ContrastRatio(text, background) >= kLegibleContrast) return text;
    // A white or grey text has no hue to keep: it takes the background's text
    // colour, not a grey that only just reads.
    const Colour end = TextOn(background);
    if (text.r == text.g && text.g == text.b) return end;
    for (int step = 0; step < kSteps; ++step) {
        const Colour moved = Mix(text, end, static_cast<double>(step) / kSteps);
        if (ContrastRatio(moved, background) >= kLegibleContrast) return moved;
    }
    return end;
}

EditionTexts TextsOn(const Rgb& editionColour)
{
    const Colour background{editionColour.r, editionColour.g, editionColour.b};
    return {background, TextOn(background), DisabledTextOn(background)};
}

EditionTexts TextsOf(const Edition& e) { return TextsOn(e.Colour); }

} // namespace qo
