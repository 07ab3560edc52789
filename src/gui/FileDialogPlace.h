#pragma once
// Where a file dialog opened from the main window stands: beside the
// window's input and result columns, so that their boxes stay in sight
// while the dialog is open.
class QWidget;

namespace qo::gui {

// Moves `dialog`, not shown yet, to the right of the columns `columns`
// (the main window's Frame1_Columns), as wide as the screen leaves room
// for, centred on the main window's height. The file list shows every
// column (name, size, type, the date whole), its name column narrowed to
// what the others leave it, down to a dozen letters; where the room is
// narrower than that, the dialog takes the width at the screen's right edge,
// covering the columns no further.
void PlaceBesideColumns(QWidget& dialog, const QWidget& columns);

} // namespace qo::gui
