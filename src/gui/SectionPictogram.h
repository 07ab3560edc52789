#pragma once
// The catalogue window's pictures of the sections, as images.
#include <QImage>

#include "catalogue/SectionPictures.h"

namespace qo {

constexpr int kPictureSize = 250; // pixels, square

// The picture of a section, on the edition's background.
QImage PaintSectionPicture(const Pictogram& p, Rgb background);

} // namespace qo
