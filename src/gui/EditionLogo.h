#pragma once
// The logos of the firm editions: the firm's name in a box.
#include <QPixmap>

namespace qo {

// The logo of edition 0, 3, 4 or 5 (any other index: the default edition's).
QPixmap EditionLogo(int edition);

} // namespace qo
