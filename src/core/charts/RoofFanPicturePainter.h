#pragma once
// The roof-fan picture of the main window: the picture of a roof fan at the
// top left, and in edition 5 the edition's pictogram beside it.
#include "platform/Canvas.h"

namespace qo {

// Names and natural sizes (pixels) of the two pictures.
inline constexpr const char* kRoofFanPicture = "RoofFan";
inline constexpr const char* kEdition5Pictogram = "Edition5Pictogram";
inline constexpr int kRoofFanPictureWidth = 320, kRoofFanPictureHeight = 240;
inline constexpr int kPictogramWidth = 66, kPictogramHeight = 20;

void PaintRoofFanPicture(Canvas& c, int edition);

} // namespace qo
