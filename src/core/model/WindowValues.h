#pragma once
// Values of the section catalogue window that other operations read or set.
// The window keeps them in step with its controls.

namespace qo {

struct AddWindowValues {
    int Check1 = 0; // two-level unit
    int Check3 = 0; // outdoor version; hidden, nothing ticks it
};

} // namespace qo
