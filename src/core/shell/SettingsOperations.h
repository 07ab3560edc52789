#pragma once
// The settings window's handlers on the settings store view.settings: loading
// and reading the settings file, OK, the defaults, the list selections and
// the hidden key that appends an office. The window calls them and shows the
// store afterwards.
#include <string_view>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "settings/SettingsFile.h"
#include "shell/ShellWindows.h"

namespace qo {

// The settings window is created: the store as built, the lists filled,
// office 0 and duct shape 2 selected with their handlers, then the file read
// (NastrFormActivate). A failed read is the result: the caller shows the
// settings window modally and ends the program when it closes.
SettingsReadResult NastrFormLoad(Model& m, Prompt& prompt, ShellWindows& windows);

// The settings window becomes active: reads the file into the store (the
// list lines run their selection handlers as they are read), then runs the
// language switch. When a line was refused, or the file could not be read,
// shows "Проверьте ваши параметры по умолчанию ..." naming the lines or the
// file and returns it; every other line's value is in the store.
SettingsReadResult NastrFormActivate(Model& m, Prompt& prompt, ShellWindows& windows);

// Selects an entry of one of the three lists as a user does: the list's
// handler runs when the entry differs from the one shown.
void NastrSelect(Model& m, SettingsList list, int index, ShellWindows& windows);

// Handlers of the duct-shape and office lists.
void NastrCombo1Click(Model& m);
void NastrCombo2Click(Model& m, ShellWindows& windows);

struct SettingsOkResult {
    bool accepted = false;    // the file was written (or its failure reported) and the settings applied: hide the window
    std::string_view focus;   // on a refusal, the box that should take the focus (may be empty)
};

// OK: the checks (the first failing one shows its message and refuses), the
// file written whole, the duct-line family loaded by the duct shape (asking
// first when the unit has unsaved changes; on No the unit stays with its
// lists), StartProg. A unit that the edition of the office chosen lacks is
// asked about before the file is written; kept, it keeps the office of its
// own edition, which the file then holds, and the user is told so.
SettingsOkResult NastrCommand1Click(Model& m, Prompt& prompt, ShellWindows& windows);

// The defaults button: puts the default values into the store; nothing is
// written until OK.
void NastrCommand2Click(Model& m, ShellWindows& windows);

// The hidden key Ctrl+A: one more office entry "SALMIK", while the list
// holds fewer than it can.
void NastrAppendOffice(Model& m);

// The hidden key Ctrl+Z: the section properties window's fan-selection
// method list gets direct drive with throttling or a changed inlet gap and
// belt drive as entries 2 and 3, unless it holds 4 entries already. They stay
// until that window refills its list.
void NastrAddDriveMethods(Model& m);

} // namespace qo
