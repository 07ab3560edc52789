#pragma once
// What the duct-line operations ask of the windows: the element picker and
// the element properties window, each shown modally. Tests use recording
// fakes that act on the windows' state in the model.

namespace qo {

class ChannelWindows {
public:
    virtual ~ChannelWindows() = default;
    // Loads the picker (frmElem_Load) and shows it modally; returns when it
    // was confirmed (PropGOk = 1) or closed.
    virtual void ShowElementPicker() = 0;
    // Shows the element properties window of CurSec modally (its showing
    // activates it); returns when it was closed.
    virtual void ShowElementProperties() = 0;
};

} // namespace qo
