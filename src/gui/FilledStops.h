#pragma once
// A table or list with no rows shows nothing to choose: it is no stop of
// the keyboard's walk until it has rows, and then takes the keys again.
class QAbstractItemView;

namespace qo::gui {

// From now on the view takes the focus (by Tab and by a click) only while
// its model has rows.
void StopOnlyWhenFilled(QAbstractItemView* view);

} // namespace qo::gui
