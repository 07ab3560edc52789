#pragma once
// What the leave check of an entry box asks of its window. Every window with
// entry boxes runs a box's check when the box is left, whether by the focus
// or by a way out of the window, and keeps the user at the box unless it
// accepted the entry.
namespace qo {

// An entry the check refuses is told by a message of the check's own, or
// sends the focus back, or both; an entry accepted does neither. A way out of
// the window stays after a refusal.
struct BoxLeave {
    bool told = false;      // refused, and the check's own message has said why: nothing more is told
    bool focusBack = false; // refused: the focus goes back into the box with its whole text selected

    // Neither: the entry is taken, the focus and a way out of the window go on.
    static const BoxLeave Accepted;

    bool Refused() const { return told || focusBack; }
    friend constexpr bool operator==(const BoxLeave&, const BoxLeave&) = default;
};

inline constexpr BoxLeave BoxLeave::Accepted{};

} // namespace qo
