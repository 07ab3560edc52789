#pragma once
// The pictures of the roof-fan family: the roof fan itself and the
// pictogram of edition 5, by the names the core painter asks for.
#include <QImage>
#include <string>

namespace qo {

QImage RoofFanPictures(const std::string& name);

} // namespace qo
