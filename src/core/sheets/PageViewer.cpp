#include "sheets/PageViewer.h"

#include <cstdint>

namespace qo {

PageRect ViewerSource(const ChannelPrintState& s)
{
    const PictureGeometry& page = s.Picture1;
    const PictureGeometry& viewer = s.Picture2;
    const float r = static_cast<float>(page.Width / viewer.Width);
    // The rectangle in the viewer's units, as the paint call takes it ...
    const std::int32_t h100 = s.HScroll1.Value * 100;
    const double left = h100 * r;
    const double top = s.VScroll1.Value * (page.Height / viewer.Height) * 100;
    const double width = page.ScaleWidth / s.Zoom * r;
    const double height = page.ScaleHeight / s.Zoom * r;
    // ... converted to the picture's own size through the viewer's scale.
    const double toX = viewer.Width / viewer.ScaleWidth;
    const double toY = viewer.Height / viewer.ScaleHeight;
    return {left * toX, top * toY, width * toX, height * toY};
}

} // namespace qo
