#pragma once
// The state of main-window controls that operations set and the window shows:
// visibility, enabled state, captions, texts and list contents. The window
// copies these onto its widgets after every operation.
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace qo {

struct ControlState {
    bool Visible = true;
    bool Enabled = true;
};

// A caption-bearing control: label or menu entry.
struct LabelState : ControlState {
    std::string Caption;
};

struct MenuEntryState : LabelState {
    bool Checked = false;
};

struct TextBoxState : ControlState {
    std::string Text;
    QbColor BackColor = QbColor::White; // a result box turns light red as a warning
};

// A frame whose caption colour marks the chosen side.
struct FrameState : ControlState {
    QbColor ForeColor = QbColor::White;
};

// The selected index (-1 none) of a drop-down list, for a list whose
// entries another list holds.
struct ListChoice : ControlState {
    int ListIndex = -1;
};

// A drop-down list: its entries and the selected index (-1 none).
struct ListState : ListChoice {
    std::vector<std::string> List;

    // The selected entry's text, "" when none is selected.
    std::string SelectedText() const
    {
        return ListIndex >= 0 && ListIndex < static_cast<int>(List.size()) ? List[ListIndex] : std::string();
    }
};

} // namespace qo
