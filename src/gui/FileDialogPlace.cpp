#include "FileDialogPlace.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QRect>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QWidget>

namespace qo::gui {
namespace {

// Lays out a dialog not shown yet at its size, each box within the one
// around it, as its showing would: the layouts and splitters, which
// otherwise lay out their boxes only once shown.
void LayOutHidden(QWidget& dialog)
{
    if (dialog.layout() != nullptr) dialog.layout()->setGeometry(dialog.contentsRect());
    for (QWidget* box : dialog.findChildren<QWidget*>()) {
        if (auto* splitter = qobject_cast<QSplitter*>(box)) splitter->refresh();
        if (box->layout() != nullptr) box->layout()->setGeometry(box->contentsRect());
    }
}

// The least width of the file list's name column: a dozen wide letters.
constexpr int kLeastNameLetters = 12;
// The file list's columns: name, size, type, date.
constexpr int kDateColumn = 3;

// The dialog's width beside its file list's columns other than the name
// column (size, type, date, the vertical scroll bar, the places and frames
// around the list), and the list with its columns; none without a list.
struct ListRoom {
    QTreeView* files = nullptr;
    int besideName = 0;
};

ListRoom MeasureList(QWidget& dialog)
{
    ListRoom room;
    room.files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (room.files == nullptr) return room;
    // The date column as wide as the dates it shows, in the locale's short
    // form, with a blank on each side.
    QHeaderView& header = *room.files->header();
    const QFontMetrics letters = room.files->fontMetrics();
    const QString date = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    if (header.count() > kDateColumn)
        header.resizeSection(kDateColumn, std::max(header.sectionSize(kDateColumn), letters.horizontalAdvance(QStringLiteral(" %1 ").arg(date)) + letters.averageCharWidth()));
    LayOutHidden(dialog);
    const int bar = room.files->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, room.files);
    const int around = dialog.width() - room.files->width() + 2 * room.files->frameWidth();
    room.besideName = around + bar + header.length() - header.sectionSize(0);
    return room;
}

} // namespace

void PlaceBesideColumns(QWidget& dialog, const QWidget& columns)
{
    const QWidget* main = columns.window();
    const QScreen* screen = main->screen();
    if (screen == nullptr || !columns.isVisible()) return;
    const QRect free = screen->availableGeometry();
    // The dialog's frame is taken to be as thick as the main window's.
    const int frame = std::max(main->frameGeometry().width() - main->geometry().width(), 0);
    const QSize wanted = dialog.sizeHint().expandedTo(dialog.size());
    dialog.resize(wanted);
    const ListRoom list = MeasureList(dialog);
    const int leastName = list.files != nullptr ? list.files->fontMetrics().horizontalAdvance(QString(kLeastNameLetters, QLatin1Char('w'))) : 0;
    const int least = std::min(std::max(dialog.minimumSizeHint().width(), list.besideName + leastName), free.width() - frame);
    const int left = columns.mapToGlobal(QPoint(columns.width(), 0)).x();
    const int room = free.right() + 1 - left - frame;
    // As wide as the room beside the columns, up to the width the dialog
    // wants, and never narrower than its file list needs to show every
    // column: where the room is short, the dialog covers the columns only
    // as far as it must.
    const int width = std::max(std::min(wanted.width(), room), least);
    const int x = std::max(free.left(), std::min(left, free.right() + 1 - width - frame));
    const int height = std::min(wanted.height(), free.height() - frame);
    const QRect over = main->frameGeometry();
    const int top = std::clamp(over.top() + (over.height() - height) / 2, free.top(), free.bottom() + 1 - height - frame);
    dialog.resize(width, height);
    dialog.move(x, top);
    // The name column takes what the other columns leave it, so that the
    // type and the date stay in sight.
    if (list.files != nullptr) {
        QHeaderView& header = *list.files->header();
        header.resizeSection(0, std::min(header.sectionSize(0), std::max(width - list.besideName, leastName)));
    }
}

} // namespace qo::gui
