#pragma once
// The pictures that the unit drawing pastes in the tile style, painted once
// by the core's pictogram painter and kept.
#include <QImage>
#include <string>

namespace qo::gui {

// The picture of a tile name ("ImageList5:n"); a null image for other names.
QImage TilePicture(const std::string& name);

} // namespace qo::gui
