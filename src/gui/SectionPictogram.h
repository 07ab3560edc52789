#pragma once
// Our own pictures of the catalogue sections: a casing with one simple
// symbol per element in the air direction, and the firm's logo.
#include <QImage>
#include <QString>

#include "catalogue/SectionPictures.h"

namespace qo {

constexpr int kPictureSize = 250; // pixels, square

// The picture of a section, on the edition's background.
QImage PaintSectionPicture(const Pictogram& p, Rgb background);

// The logo: the firm's name stretched across the box, a quarter of the way down.
QImage PaintLogo(const QString& firm, Rgb background, int width, int height);

} // namespace qo
