#pragma once
// Our own pictures of the catalogue sections: a casing with one simple
// symbol per element in the air direction.
#include <QImage>

#include "catalogue/SectionPictures.h"

namespace qo {

constexpr int kPictureSize = 250; // pixels, square

// The picture of a section, on the edition's background.
QImage PaintSectionPicture(const Pictogram& p, Rgb background);

} // namespace qo
