#pragma once
// The logos of the firm editions: the firm's name in a box.
#include <QImage>
#include <QPixmap>
#include <QString>

#include "model/MainWindowState.h"

namespace qo {

// The logo of edition 0, 3, 4 or 5 (any other index: the default edition's).
QPixmap EditionLogo(int edition);

// The logo as the section catalogue shows it in place of a section picture:
// the firm's name across the box, a quarter of the way down, on the
// edition's background.
QImage PaintLogo(const QString& firm, Rgb background, int width, int height);

} // namespace qo
