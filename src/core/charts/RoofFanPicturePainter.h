#pragma once
// The roof-fan picture of the main window: the picture of a roof fan at the
// top left, and in edition 5 the edition's pictogram beside it, the tile of
// the tile drawing style that stands for a roof fan (number 13, a bar over a
// triangle), not the edition's logo, which the window and the sheet show
// already.
#include "platform/Canvas.h"

namespace qo {

// Names and natural sizes (pixels) of the two pictures; the pictogram is
// named as the tile drawing style names its tiles.
inline constexpr const char* kRoofFanPicture = "RoofFan";
inline constexpr const char* kEdition5Pictogram = "ImageList5:13";
inline constexpr int kRoofFanPictureWidth = 320, kRoofFanPictureHeight = 240;
inline constexpr int kPictogramWidth = 70, kPictogramHeight = 70;
inline constexpr int kPictogramGap = 10; // least room between the picture and the pictogram

void PaintRoofFanPicture(Canvas& c, int edition);

} // namespace qo
