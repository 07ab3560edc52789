#include "charts/RoofFanPicturePainter.h"

#include <algorithm>

namespace qo {

void PaintRoofFanPicture(Canvas& c, int edition)
{
    c.BackColor = QbColor::White;
    c.Scale(0, 0, c.DeviceWidth(), c.DeviceHeight());
    c.Clear();
    // Edition 5's pictogram a tenth of the way down, within a low surface too.
    const double y = c.ScaleHeight() / 10;
    const double side = std::min<double>(kPictogramWidth, c.ScaleHeight() - 2 * y);
    const bool pictogram = edition == 5;
    // The roof fan at its own size where the surface takes it, else made
    // smaller as a whole (a laptop's screen, a sheet's drawing box), so that
    // no part of it is cut off, and the pictogram keeps its room beside it.
    const double room = c.ScaleWidth() - (pictogram ? kPictogramGap + side : 0);
    const double fit = std::min({1.0, room / kRoofFanPictureWidth, c.ScaleHeight() / kRoofFanPictureHeight});
    const double width = kRoofFanPictureWidth * fit;
    c.PaintPicture(kRoofFanPicture, 0, 0, width, kRoofFanPictureHeight * fit);
    if (!pictogram) return;
    // Halfway across, but never over the picture on a narrow surface.
    const double x = std::max(c.ScaleWidth() / 2, width + kPictogramGap);
    c.PaintPicture(kEdition5Pictogram, x, y, side, side * kPictogramHeight / kPictogramWidth);
}

} // namespace qo
