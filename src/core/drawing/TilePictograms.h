#pragma once
// The pictograms of the tile drawing style: white symbols on orange squares,
// numbered 1 to 19, painted on a canvas of their own.
#include "platform/Canvas.h"

namespace qo {

constexpr int kTilePictograms = 19;

// The tile's number in a picture name made by TileName, 0 when it names none.
int TileNumber(const std::string& pictureName);

// Clears the canvas, scales it to the tile's 100 by 100 units and paints
// pictogram n (1..19); an unknown number paints the bare tile.
void PaintTilePictogram(Canvas& c, int n);

} // namespace qo
