#pragma once
// The picture of the roof-fan family, by the name the core painter asks for
// (edition 5's pictogram beside it is a tile of gui/TilePictures).
#include <QImage>
#include <string>

namespace qo {

QImage RoofFanPictures(const std::string& name);

} // namespace qo
