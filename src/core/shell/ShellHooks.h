#pragma once
// Operations of other windows that the settings window and the language
// switch call. Whoever wires the program sets them; an unset hook is skipped.
#include <cstdint>
#include <functional>

namespace qo {

struct ShellHooks {
    std::function<void()> StartProg;              // main window: fills its lists, applies the edition
    std::function<void(std::int16_t)> mnuU_Click; // main window: switches to a unit family and resets the unit
    std::function<void()> ApplyCaptions;          // puts the captions of LangEng into the loaded windows
    std::function<void()> PropFormLoad;           // section properties window: sets its texts in LangEng
};

inline void CallHook(const std::function<void()>& hook)
{
    if (hook) hook();
}

} // namespace qo
