#pragma once
// Where a file dialog opened from the main window stands: beside the
// window's input and result columns, so that their boxes stay in sight
// while the dialog is open.
class QWidget;

namespace qo::gui {

// Moves `dialog`, not shown yet, to the right of the columns `columns`
// (the main window's Frame1_Columns), as wide as the screen leaves room
// for, centred on the main window's height. Where the screen has no room
// for the dialog's least width there, the dialog stands where it would.
void PlaceBesideColumns(QWidget& dialog, const QWidget& columns);

} // namespace qo::gui
