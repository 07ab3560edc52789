/*
 * Paints each tile's pictogram into a 150-by-150 image the first time it is asked for and returns
 * that kept image afterwards; a name with tile number 0 gets a null image.
 */
#include "TilePictures.h"

#include <array>

#include "QtCanvas.h"
#include "drawing/TilePictograms.h"

namespace qo::gui {

QImage TilePicture(const std::string& name)
{
    static std::array<QImage, kTilePictograms + 1> pictures;
    const int n = TileNumber(name);
    if (n == 0) return {};
    // The array is indexed by the tile number itself, so slot 0 is never filled.
    QImage& picture = pictures[static_cast<std::size_t>(n)];
    if (picture.isNull()) {
        picture = QImage(150, 150, QImage::Format_ARGB32);
        QtCanvas canvas(picture);
        PaintTilePictogram(canvas, n);
    }
    return picture;
}

} // namespace qo::gui
