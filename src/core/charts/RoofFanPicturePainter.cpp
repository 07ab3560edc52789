#include "charts/RoofFanPicturePainter.h"

#include <algorithm>

namespace qo {

void PaintRoofFanPicture(Canvas& c, int edition)
{
    c.BackColor = QbColor::White;
    c.Scale(0, 0, c.DeviceWidth(), c.DeviceHeight());
    c.Clear();
    c.PaintPicture(kRoofFanPicture, 0, 0, kRoofFanPictureWidth, kRoofFanPictureHeight);
    // Halfway across, but never over the picture on a narrow surface (a
    // sheet's drawing box).
    const double x = std::max(c.ScaleWidth() / 2, static_cast<double>(kRoofFanPictureWidth + kPictogramGap));
    if (edition == 5) c.PaintPicture(kEdition5Pictogram, x, c.ScaleHeight() / 10, kPictogramWidth, kPictogramHeight);
}

} // namespace qo
