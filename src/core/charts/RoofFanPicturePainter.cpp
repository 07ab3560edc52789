#include "charts/RoofFanPicturePainter.h"

namespace qo {

void PaintRoofFanPicture(Canvas& c, int edition)
{
    c.BackColor = QbColor::White;
    c.Scale(0, 0, c.DeviceWidth(), c.DeviceHeight());
    c.Clear();
    c.PaintPicture(kRoofFanPicture, 0, 0, kRoofFanPictureWidth, kRoofFanPictureHeight);
    if (edition == 5)
        c.PaintPicture(kEdition5Pictogram, c.ScaleWidth() / 2, c.ScaleHeight() / 10, kPictogramWidth, kPictogramHeight);
}

} // namespace qo
