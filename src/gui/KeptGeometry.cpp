#include "KeptGeometry.h"

#include <QWidget>

namespace qo::gui {

void KeepGeometry(QWidget* window)
{
    // A size and place given explicitly are kept; the layout still enlarges
    // the window when its contents need more room.
    window->resize(window->size());
    window->move(window->pos());
}

} // namespace qo::gui
