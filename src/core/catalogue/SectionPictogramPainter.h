#pragma once
// Our own pictures of the catalogue sections, painted on a canvas: a casing
// with one simple symbol per element in the air direction.
#include "catalogue/SectionPictures.h"
#include "platform/Canvas.h"

namespace qo {

// The pictogram is drawn in a square of this many units, whatever the
// surface's size.
constexpr double kPictogramUnits = 250;

// Colours of the pictograms.
constexpr Colour kPictogramCasing{230, 230, 230};
constexpr Colour kPictogramLine{240, 240, 240};
constexpr Colour kPictogramHot{220, 60, 40};
constexpr Colour kPictogramCold{60, 140, 230};

// Clears the canvas to background, sets its scale to the pictogram's square
// and paints the pictogram. Leaves the pen and the fill as it set them.
void PaintSectionPictogram(Canvas& c, const Pictogram& p, Rgb background);

} // namespace qo
