#pragma once
// The colours of the texts that stand on an edition's colour, chosen so that
// every text can be read on it. Contrast is the ratio of the two colours'
// relative luminances (sRGB), from 1 to 21: a text needs 4.5:1, a disabled
// entry, which must still read while it looks disabled, 3:1.
#include "model/MainWindowState.h" // Rgb
#include "platform/Canvas.h"       // Colour

namespace qo {

struct Edition;

inline constexpr double kLegibleContrast = 4.5;
inline constexpr double kDisabledContrast = 3.0;

double ContrastRatio(Colour a, Colour b);

// White or black, whichever stands out more on the background.
Colour TextOn(Colour background);
// A disabled entry's text: the text on the background faded toward the
// background, at most 40 % of the way, as far as it still reads at 3:1.
Colour DisabledTextOn(Colour background);
// A text colour the program chose (a side's caption, the status): the
// colour itself where it reads on the background, else the same hue moved
// toward the background's text colour just as far as it takes; a white or
// grey text takes the background's text colour.
Colour LegibleOn(Colour text, Colour background);

// The texts a window shows on the edition's colour.
struct EditionTexts {
    Colour background; // the edition's colour
    Colour text;       // labels, frames, check boxes and option buttons on it
    Colour disabled;   // the same when they are disabled
};
EditionTexts TextsOn(const Rgb& editionColour);
EditionTexts TextsOf(const Edition& e);

} // namespace qo
