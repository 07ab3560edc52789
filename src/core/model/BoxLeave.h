#pragma once
// What the leave check of an entry box asks of its window. Every window with
// entry boxes runs a box's check when the box is left, whether by the focus
// or by a way out of the window, and keeps the user at the box unless it
// accepted the entry.
namespace qo {

enum class BoxLeave {
    Accepted,      // the entry is taken: the focus goes on, a way out of the window goes on
    FocusBack,     // refused: the focus goes back into the box with its whole text selected
    FocusBackTold, // refused with a message of its own: the focus goes back, a way out stays and tells no more
    Announced,     // refused with a message and nothing stored: the focus goes on, a way out of the window stays
};

} // namespace qo
