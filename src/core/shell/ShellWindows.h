#pragma once
// What the settings window's handlers and the language switch ask of the
// program's windows. The program's windows implement it; tests record it.
#include <cstdint>

namespace qo {

class ShellWindows {
public:
    virtual ~ShellWindows() = default;
    // Main window: fills its lists and applies the edition, keeping the unit
    // it shows (ApplyEditionToTheUnit).
    virtual void StartProg() = 0;
    // Main window: switches to a unit family and resets the unit.
    virtual void mnuU_Click(std::int16_t index) = 0;
    // Puts the captions of LangEng into the loaded windows and shows the
    // model's texts, which the language switch has renewed, on them.
    virtual void ApplyCaptions() = 0;
};

} // namespace qo
