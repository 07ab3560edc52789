/*
 * Renders a section pictogram into a square RGB32 image of kPictureSize by painting on it through
 * a QtCanvas.
 */
#include "SectionPictogram.h"

#include "QtCanvas.h"
#include "catalogue/SectionPictogramPainter.h"

namespace qo {

QImage PaintSectionPicture(const Pictogram& p, Rgb background)
{
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    {
        QtCanvas canvas(image);
        PaintSectionPictogram(canvas, p, background);
    }
    return image;
}

} // namespace qo
