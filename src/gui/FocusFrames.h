#pragma once
// The control that has the keyboard focus always shows it, in every
// edition's colours: a window opened with the focus on its default button
// shows that button framed, not only after the first Tab; the menu bar,
// once Alt gave it the keys, marks the title they stand on.

namespace qo {

// Gives the application the style that draws the focus frames; called once
// at start-up, before the first window is made.
void ShowKeyboardFocusAlways();

} // namespace qo
