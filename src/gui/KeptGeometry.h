#pragma once
// Windows that are hidden and shown again keep their size and place.
class QWidget;

namespace qo::gui {

// Called when the window is hidden: its next showing keeps the size and the
// place it has now. Without it the platform fits a dialog to its contents
// and centres it again on every showing, so that it moves and changes its
// size with the texts of the language.
void KeepGeometry(QWidget* window);

} // namespace qo::gui
