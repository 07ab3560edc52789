#include "FileDialogPlace.h"

#include <algorithm>

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace qo::gui {

void PlaceBesideColumns(QWidget& dialog, const QWidget& columns)
{
    const QWidget* main = columns.window();
    const QScreen* screen = main->screen();
    if (screen == nullptr || !columns.isVisible()) return;
    const QRect free = screen->availableGeometry();
    // The dialog's frame is taken to be as thick as the main window's.
    const int frame = std::max(main->frameGeometry().width() - main->geometry().width(), 0);
    const int left = columns.mapToGlobal(QPoint(columns.width(), 0)).x();
    const int room = free.right() + 1 - left - frame;
    const QSize wanted = dialog.sizeHint().expandedTo(dialog.size());
    if (room < dialog.minimumSizeHint().width()) return;
    const int height = std::min(wanted.height(), free.height() - frame);
    const QRect over = main->frameGeometry();
    const int top = std::clamp(over.top() + (over.height() - height) / 2, free.top(), free.bottom() + 1 - height - frame);
    dialog.resize(std::min(wanted.width(), room), height);
    dialog.move(left, top);
}

} // namespace qo::gui
